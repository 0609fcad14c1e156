/*
 * Keeps the scenes' builders by name and swaps one scene's object tree for the next. A request
 * only fills `pending`; `Advance` then builds the tree under a held root and moves it into
 * `playing`, in the same call or, for a background load, in a later one. A second request made
 * before the swap replaces the first. `playing` and `survivors` always point to an object, if only
 * an empty one, because lookups dereference them unchecked.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Late.h"
#include "engine/scene/LifeCycle.h"
#include "platform/Platform.h"
#include "platform/Store.h"

#include <fmt/format.h>

namespace tarnvale {
namespace {

void Unload(std::unique_ptr<Object> root) {
    if (!root)
        return;
    root->Destroy();
    LifeCycle::Current().RemoveDoomed();
    LifeCycle::Current().Remove(std::move(root));
}

} // namespace

Scenes::Scenes() : survivors(std::make_unique<Object>("survivors")), playing(std::make_unique<Object>("")) {}

// NOLINTNEXTLINE(bugprone-exception-escape): it would throw only with no engine, and the engine owns it.
Scenes::~Scenes() {
    SwitchOff();
    if (pending)
        Unload(std::move(pending->root));
    // `std::exchange` puts the empty root in place before `Unload` runs, so whatever runs while
    // the old tree goes still finds a valid one.
    Unload(std::exchange(playing, std::make_unique<Object>("")));
    Unload(std::exchange(survivors, std::make_unique<Object>("")));
}

void Scenes::Register(std::string name, Builder builder) {
    builders[std::move(name)] = std::move(builder);
}

void Scenes::Load(std::string_view name) {
    Request(name, false, true);
}

void Scenes::LoadInBackground(std::string_view name, Activation activation) {
    Request(name, true, activation == Activation::WhenReady);
}

void Scenes::AllowActivation() {
    if (pending)
        pending->allowed = true;
}

void Scenes::Request(std::string_view name, bool inBackground, bool allowed) {
    // With no slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name is kept.
    name.remove_prefix(name.rfind('/') + 1);
    if (!builders.contains(name))
        throw std::invalid_argument(fmt::format("No scene is called \"{}\"", name));
    // A scene built for an earlier request is dropped when this one is built.
    auto superseded = pending ? std::move(pending->root) : nullptr;
    pending = PendingLoad{std::string(name), inBackground, allowed, false, std::move(superseded)};
}

void Scenes::Visit(const std::function<void(Object&)>& visit) const {
    playing->Visit(visit);
    survivors->Visit(visit);
}

Object* Scenes::Find(std::string_view objectName) const {
    Object* found = playing->Find(objectName);
    return found ? found : survivors->Find(objectName);
}

void Scenes::Advance() {
    if (!pending)
        return;
    // True only on the first call for a request. A foreground load goes on to the swap below in
    // this same call; a background one returns and swaps in a later call.
    if (!std::exchange(pending->isBuilt, true)) {
        Unload(std::move(pending->root));
        pending->root = Build(pending->name);
        // After a failed build the request is dropped and the playing scene carries on.
        if (!pending->root)
            pending.reset();
        if (!pending || pending->inBackground)
            return;
    }
    if (!pending->allowed)
        return;

    // The request is cleared before the old scene is destroyed. If a component asks for another
    // scene while it is switched off, that new request stays in `pending` for the next call.
    auto next = std::move(pending->root);
    pending.reset();
    // A scene saves as it is switched off.
    Platform::Current().store.FlushAfter([&] { playing->Destroy(); });
    Unload(std::exchange(playing, std::move(next)));
    // The new scene is released only now, when the old one has been unloaded.
    playing->SetHeld(false);
}

// Returns null if the builder throws or leaves a binding open.
std::unique_ptr<Object> Scenes::Build(const std::string& name) {
    auto root = std::make_unique<Object>(name);
    root->SetHeld(true);
    try {
        builders.at(name)(*root);
        if (const auto open = OpenBinding::List(); !open.empty())
            throw std::logic_error(fmt::format("Nothing is bound to {}", fmt::join(open, ", ")));
    } catch (const std::exception& error) {
        Errors::Report(root.get(), error.what());
        // The move empties `root`, and that null is what tells `Advance` of the failure.
        Unload(std::move(root));
    }
    return root;
}

void Scenes::SwitchOff() {
    playing->SetHeld(true);
    survivors->SetHeld(true);
}

} // namespace tarnvale
