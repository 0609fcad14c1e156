#pragma once

#include "platform/Device.h"
#include "platform/Platform.h"

namespace tarnvale::My_Vibration {

/// A short buzz, whatever the vibration setting says.
inline void VibrateIt() {
    constexpr int kMilliseconds = 7;
    Platform::Current().device.Vibrate(kMilliseconds);
}

} // namespace tarnvale::My_Vibration
