#include "scenes/payouts/PayoutLook.h"

#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Opacity.h"

namespace tarnvale {
namespace {

constexpr float kSpringSeconds = 0.18f;
constexpr float kFadeFrom = 0.8f;
constexpr float kFadeUntil = 1.1f;
constexpr float kLinesPerSecond = 10;
/// Wider than a storage, and narrower than the way to the next.
constexpr float kSamePlace = 6;

} // namespace

void PayoutLook::Show() {
    const Vec3 place = origin->Position();
    for (const Ref<PayoutLook>& fellow : *fellows) {
        const Vec3 theirs = fellow->origin->Position();
        if (fellow.Get() == this || !fellow->IsShowing() || glm::distance(theirs, place) > kSamePlace)
            continue;
        // Barrels land all over a storage, but their list keeps to one column.
        origin->SetPosition(theirs);
        fellow->MakeWay();
    }
    age = line = height = 0;
    Pose();
}

void PayoutLook::OnCreate() {
    fellows->emplace_back(*this);
}

void PayoutLook::Update() {
    if (!IsShowing())
        return;
    age += Time::Delta();
    height = std::min(line, height + kLinesPerSecond * Time::Delta());
    Pose();
}

bool PayoutLook::IsShowing() const {
    return age < kFadeUntil && Owner().IsActive();
}

void PayoutLook::MakeWay() {
    // It may lag a little behind, but never a whole line.
    height = line + 0.7f;
    ++line;
    Pose();
}

void PayoutLook::Pose() {
    const float arrived = Eased(Ease::OutBack, std::min(age / kSpringSeconds, 1.f));
    const float left =
        (1 - glm::smoothstep(kFadeFrom, kFadeUntil, age)) * (1 - glm::smoothstep(1.f, 2.f, height));
    Owner().SetLocalScale(glm::mix(0.7f, 1.f, arrived) * glm::mix(0.6f, 1.f, left));
    Owner().SetLocalPosition(kUp * (lineHeight * height));
    opacity->alpha = left;
}

} // namespace tarnvale
