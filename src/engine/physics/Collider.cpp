/*
 * Tests rays against boxes that are turned and scaled with their object, and uses the same test to
 * sweep a sensor's ball from its last centre to the present one. A sweep gathers what it met,
 * brings the touching list up to date, and only then reports to the components of the sensor's own
 * object. Disabling clears both list and centre, so that a sensor switched on again starts afresh.
 */
#include "engine/physics/Collider.h"

#include "engine/scene/Object.h"

namespace tarnvale {

Vec3 Collider::WorldCentre() const {
    return Owner().ToWorld(centre);
}

std::optional<float> Collider::Intersect(const Ray& ray, float length, float margin) const {
    constexpr float kTiny = 1e-6f;
    const Mat4& world = Owner().WorldMatrix();
    const Vec3 toCentre = Vec3(world * Vec4(centre, 1)) - ray.origin;
    float entry = 0;
    float exit = length;
    for (int i = 0; i < 3; ++i) {
        const float scale = glm::length(Vec3(world[i]));
        if (scale < kTiny)
            return std::nullopt;
        const Vec3 axis = Vec3(world[i]) / scale;
        const float reach = size[i] * scale / 2 + margin;
        const float offset = glm::dot(toCentre, axis);
        const float pace = glm::dot(ray.direction, axis);
        // A ray that runs along this pair of faces never crosses them: it is either between them
        // all the way or misses the box.
        if (std::abs(pace) < kTiny) {
            if (std::abs(offset) > reach)
                return std::nullopt;
            continue;
        }
        // The ray is between this pair of faces from one distance to the other. With offset 5,
        // reach 1 and pace 0.5 these are 8 and 12. It hits the box where the spans of all three
        // axes overlap.
        const float first = (offset - reach) / pace;
        const float second = (offset + reach) / pace;
        entry = std::max(entry, std::min(first, second));
        exit = std::min(exit, std::max(first, second));
        if (entry > exit)
            return std::nullopt;
    }
    return entry;
}

void Collider::Sense() {
    if (!IsRunning())
        return;
    const Vec3 now = WorldCentre();
    const Vec3 from = std::exchange(lastCentre, now).value_or(now);
    const float length = glm::distance(from, now);
    const Ray way{from, length > 0 ? (now - from) / length : kForward};
    const float radius = std::min({size.x, size.y, size.z}) / 2;

    std::vector<std::pair<float, Ref<Collider>>> met;
    for (Collider* other : Running()) {
        if (other == this || other->tag.empty() || std::ranges::count(touching, other, &Ref<Collider>::Get))
            continue;
        if (const auto distance = other->Intersect(way, length, radius))
            met.emplace_back(*distance, other);
    }
    std::ranges::stable_sort(met, {}, [](const auto& meeting) { return meeting.first; });
    for (const auto& [distance, other] : met)
        touching.push_back(other);
    // Something that was passed and left behind in one sweep drops out here but stays in `met`, so
    // it is still reported, and a later pass can report it again.
    std::erase_if(touching, [&](const Ref<Collider>& other) {
        return !other || !other->IsRunning() || !other->Intersect({now, kForward}, 0, radius);
    });
    for (const auto& [distance, other] : met)
        Report(*other);
}

void Collider::Report(Collider& other) {
    const auto& listeners = Owner().Components();
    // A listener may add components or switch this sensor off, hence the index and the repeated
    // check.
    for (std::size_t i = 0; i < listeners.size() && IsRunning(); ++i)
        if (Component& listener = *listeners[i]; listener.IsRunning())
            Errors::Guard(&listener, [&] { listener.OnTriggerEnter(other); });
}

void Collider::OnEnable() {
    Enlist();
}

void Collider::FixedUpdate() {
    if (isSensor)
        Sense();
}

void Collider::OnDisable() {
    Delist();
    touching.clear();
    lastCentre.reset();
}

} // namespace tarnvale
