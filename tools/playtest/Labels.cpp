#include "playtest/Labels.h"

#include "engine/camera/TouchCamera.h"
#include "engine/core/Global.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

#include <unordered_map>

namespace tarnvale::Labels {
namespace {

enum class View { Restore, Keep };

/// Where a finger tries, as fractions of a rectangle: the middle first.
constexpr std::array<Vec2, 5> kTries{{{0.5f, 0.5f}, {0.3f, 0.6f}, {0.7f, 0.6f}, {0.3f, 0.4f}, {0.7f, 0.4f}}};

void Gather(Object& object, std::vector<Object*>& found) {
    if (!object.IsActive())
        return;
    if (!object.label.empty())
        found.push_back(&object);
    for (const auto& child : object.Children())
        Gather(*child, found);
}

std::vector<Object*> Labelled() {
    std::vector<Object*> found;
    Gather(Scenes::Current().Root(), found);
    Gather(Scenes::Current().Survivors(), found);
    return found;
}

bool IsOnScreen(Vec2 pixel) {
    return Rect{Vec2(0), Screen::Current().size}.Contains(pixel);
}

/// Where a control lay on the screen at the end of a frame, and how far its scroll view, if any, had
/// scrolled.
struct Place {
    Rect bounds;
    float scrolled = 0;
};

/// Where each control lay at the end of a frame, by its object, and in which scene.
struct Places {
    std::unordered_map<const Object*, Place> controls;
    const Object* scene = nullptr;
};

/// At the end of the last frame, and of the one before.
struct Records {
    Places last;
    Places before;
};

Global<Records> records;

Place PlaceOf(const Control& control) {
    const ScrollView* scroll = control.Owner().GetInParents<ScrollView>();
    return {control.Owner().Get<UiRect>()->WorldBounds(), scroll ? scroll->Content().LocalPosition().y : 0};
}

std::optional<Place> PlaceIn(const Places& places, const Control& control) {
    const auto found = places.controls.find(&control.Owner());
    return found == places.controls.end() ? std::nullopt : std::optional(found->second);
}

/// Whether a finger put down there now still lies on the control as it lifts, two frames on, if the control
/// goes on moving and growing on the screen as it did in the last frame, whatever moves it: its panel, or
/// content that scrolls by itself. Content that has just been dragged to bring it into view would be carried
/// off again if something else scrolls it. One that has only just appeared may not be laid out yet, unless it
/// came with its scene.
bool StaysUnder(const Control& control, Vec2 pixel) {
    const std::optional<Place> last = PlaceIn(records->last, control);
    const std::optional<Place> before = PlaceIn(records->before, control);
    // Missing from a record, it has appeared since: laid out only if that record is of another scene.
    if (!last || !before)
        return (last ? records->before : records->last).scene != &Scenes::Current().Root();
    const Place now = PlaceOf(control);
    const bool isDraggedIntoView = now.scrolled != last->scrolled;
    if (isDraggedIntoView && last->scrolled != before->scrolled)
        return false;
    constexpr float kFramesToLift = 2;
    const Rect lifted{now.bounds.min + kFramesToLift * (last->bounds.min - before->bounds.min),
                      now.bounds.max + kFramesToLift * (last->bounds.max - before->bounds.max)};
    return lifted.Contains(pixel / Canvas::PixelsPerUnit());
}

std::optional<Vec2> PixelOn(const Control& control) {
    const Rect bounds = control.Owner().Get<UiRect>()->WorldBounds();
    for (const Vec2 fraction : kTries)
        if (const Vec2 pixel = glm::mix(bounds.min, bounds.max, fraction) * Canvas::PixelsPerUnit();
            IsOnScreen(pixel) && PointerRouter::ControlAt(pixel) == &control && StaysUnder(control, pixel))
            return pixel;
    return std::nullopt;
}

std::optional<Vec2> PixelOn(const Collider& collider, const Camera& camera) {
    const auto reaches = [&](Vec2 pixel) {
        if (!IsOnScreen(pixel) || PointerRouter::UiAt(pixel))
            return false;
        // The ground takes no taps itself, so it is reached where nothing else does.
        const Collider* taker = PointerRouter::ColliderAt(pixel);
        return taker ? taker == &collider
                     : collider.Intersect(camera.RayThrough(pixel), camera.furthest).has_value();
    };
    if (const auto middle = camera.ToPixel(collider.WorldCentre()); middle && reaches(*middle))
        return middle;
    for (const Vec2 fraction : kTries)
        if (const Vec2 pixel = Screen::Current().size * fraction; reaches(pixel))
            return pixel;
    return std::nullopt;
}

std::optional<Vec2> Reach(const Control& control, View view) {
    auto pixel = PixelOn(control);
    ScrollView* scroll = control.Owner().GetInParents<ScrollView>();
    if (pixel || !scroll)
        return pixel;
    const Vec3 before = scroll->Content().LocalPosition();
    scroll->Reveal(control.Owner());
    pixel = PixelOn(control);
    if (!pixel || view == View::Restore)
        scroll->Content().SetLocalPosition(before);
    return pixel;
}

std::optional<Vec2> Reach(const Collider& collider, View view) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return std::nullopt;
    auto pixel = PixelOn(collider, *camera);
    Object& rig = camera->Owner();
    TouchCamera* hands = rig.Get<TouchCamera>();
    if (pixel || !hands || !hands->gate())
        return pixel;
    const Vec3 before = rig.LocalPosition();
    hands->PanTo(collider.WorldCentre());
    pixel = PixelOn(collider, *camera);
    if (!pixel || view == View::Restore)
        rig.SetLocalPosition(before);
    return pixel;
}

bool IsEnabled(const Object& object) {
    if (const Control* control = object.Get<Control>())
        return control->IsInteractable();
    const Collider* collider = object.Get<Collider>();
    return collider && collider->IsRunning();
}

std::pair<Status, std::optional<Vec2>> Examine(const Object& object, View view) {
    const Control* control = object.Get<Control>();
    const Collider* collider = object.Get<Collider>();
    if (!control && !collider)
        return {Status::Absent, std::nullopt};
    if (!IsEnabled(object))
        return {Status::Disabled, std::nullopt};
    const auto pixel = control ? Reach(*control, view) : Reach(*collider, view);
    return {pixel ? Status::Ready : Status::Covered, pixel};
}

} // namespace

std::string_view ToString(Status status) {
    constexpr std::array<std::string_view, 4> kNames{"ready", "disabled", "covered", "absent"};
    return kNames[static_cast<std::size_t>(status)];
}

Status StatusOf(std::string_view label) {
    Status best = Status::Absent;
    for (const Object* object : Labelled())
        if (object->label == label)
            best = std::min(best, Examine(*object, View::Restore).first);
    return best;
}

std::optional<Vec2> BringIntoView(std::string_view label) {
    for (const Object* object : Labelled())
        if (object->label == label)
            if (const auto pixel = Examine(*object, View::Keep).second)
                return pixel;
    return std::nullopt;
}

std::vector<std::string> Enabled() {
    std::vector<std::string> names;
    for (const Object* object : Labelled())
        if (IsEnabled(*object))
            names.push_back(object->label);
    return names;
}

bool IsUncovered(std::string_view label) {
    return std::ranges::any_of(Labelled(), [&](const Object* object) {
        const Control* control = object->label == label ? object->Get<Control>() : nullptr;
        return control && PixelOn(*control);
    });
}

std::map<std::string, Status> Controls() {
    std::map<std::string, Status> controls;
    for (const Object* object : Labelled())
        if (const Status status = Examine(*object, View::Restore).first; status != Status::Absent) {
            Status& best = controls.try_emplace(object->label, status).first->second;
            best = std::min(best, status);
        }
    return controls;
}

void Remember() {
    records->before = std::move(records->last);
    Places& last = records->last;
    last.controls.clear();
    last.scene = &Scenes::Current().Root();
    // Every frame, so only where a press can reach.
    std::vector<Object*> found;
    for (Canvas* canvas : Canvas::OnScreen())
        Gather(canvas->Owner(), found);
    for (const Object* object : found)
        if (const Control* control = object->Get<Control>())
            last.controls.emplace(object, PlaceOf(*control));
}

std::map<std::string, std::string> Texts() {
    std::map<std::string, std::string> texts;
    for (const Object* object : Labelled())
        if (const Text* text = object->Get<Text>())
            texts[object->label] = text->text;
    return texts;
}

} // namespace tarnvale::Labels
