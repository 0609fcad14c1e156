#pragma once

namespace tarnvale {

enum class Ease { Linear, OutQuad, InOutQuad, InOutSine, OutBack, InBack, OutBounce };

/// How far along an eased change is when the fraction `t` of its time has passed.
float Eased(Ease ease, float t);

} // namespace tarnvale
