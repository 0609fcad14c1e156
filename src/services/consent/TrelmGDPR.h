#pragma once

#include "services/consent/ConsentSliders.h"

namespace tarnvale {

/// The older slider dialog. The first scene holds it only while `Consent::IsOwed()`, and binds its link
/// button to `Consent::OpenPrivacyLink`.
class TrelmGDPR : public ConsentSliders {
public:
    using ConsentSliders::ConsentSliders;

    void btnValidateClicked();

private:
    void ValueChangeCheck() override;
    void ValidateClick() override { btnValidateClicked(); }
};

} // namespace tarnvale
