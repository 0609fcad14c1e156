#include "services/connectivity/ConnectInternetMessage.h"

#include "engine/tween/Tween.h"

namespace tarnvale {
namespace {

// As multiples of the time that the message takes to appear.
constexpr float kStay = 4;
constexpr float kLeave = 0.5f;

} // namespace

void ConnectInternetMessage::ShowMessage() {
    if (Owner().IsOn())
        return;
    Owner().SetActive(true);
    bg->SetLocalScale(0);
    Tween::Scale(*bg, 1, tweenDuration).With(Ease::OutBounce);
    After(kStay * tweenDuration, [this] { DisableMessage(); });
}

void ConnectInternetMessage::DisableMessage() {
    Tween::Scale(*bg, 0, kLeave * tweenDuration).With(Ease::Linear).OnComplete([this] {
        Owner().SetActive(false);
    });
}

} // namespace tarnvale
