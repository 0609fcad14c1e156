#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace tarnvale {

class Opacity;
class PayoutLook;

struct PayoutLookWiring {
    /// The pop-up's own object, which stays where the money was made.
    Ref<Object> origin;
    Ref<Opacity> opacity;
    /// From one amount to the one above it, in the units of its parent.
    float lineHeight;
    /// All of its kind. Each adds itself.
    std::shared_ptr<std::vector<Ref<PayoutLook>>> fellows;
};

/// How a payout comes and goes. Payouts at one place make a short list: each new one pushes those before it
/// up a line and the third fades out, so that they can be read however fast they come.
class PayoutLook : public Wired<PayoutLookWiring> {
public:
    using Wired::Wired;

    void Show();

    void OnCreate() override;
    void Update() override;

private:
    bool IsShowing() const;
    void MakeWay();
    void Pose();

    float age = 0;
    /// The line that it is heading for, and where it has got to.
    float line = 0;
    float height = 0;
};

} // namespace tarnvale
