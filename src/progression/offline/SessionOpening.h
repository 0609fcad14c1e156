#pragma once

#include "engine/scene/Component.h"

namespace tarnvale {

/// Opens a session with the daily reward if one is due, and otherwise with the offline earnings.
/// It is made after the economy manager and the main screen.
class SessionOpening : public Component {
public:
    void OnStart() override;
};

} // namespace tarnvale
