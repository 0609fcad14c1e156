#pragma once

#include "engine/core/Errors.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace tarnvale {

/// Turns a member function of `owner` into a callback. Any other callable passes through.
template <class Owner, class Handler>
auto BindTo(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return [&owner, handler](auto&&... args) { return (owner.*handler)(args...); };
    else
        return handler;
}

/// Calls its listeners in the order in which they subscribed. A listener may subscribe, unsubscribe
/// or destroy meanwhile; one added during a dispatch hears the next.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// Listens until `owner` is destroyed: `button.onClick.Add(shop, &ShopPanel::OuterExecution)`.
    template <class Owner, class Handler>
    void Add(Owner& owner, Handler handler) {
        AddWhile(owner.Life(), owner, BindTo(owner, std::move(handler)));
    }

    void AddWhile(LifeToken span, const Tracked& owner, Callback callback) {
        Sweep();
        listeners.push_back(
            std::make_shared<Listener>(Listener{std::move(span), &owner, std::move(callback)}));
    }

    /// Ends every subscription of `owner`.
    void Remove(const Tracked& owner) {
        for (const auto& listener : listeners)
            if (listener->owner == &owner)
                listener->span = nullptr;
    }

    bool HasListeners() const {
        return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsLive(); });
    }

    void Raise(Args... args) {
        ++dispatches;
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i)
            if (Listener& listener = *listeners[i]; listener.IsLive())
                Errors::Guard(listener.owner, [&] { listener.callback(args...); });
        --dispatches;
    }

private:
    struct Listener {
        LifeToken span;
        const Tracked* owner;
        Callback callback;

        bool IsLive() const { return span && *span; }
    };

    void Sweep() {
        if (dispatches == 0)
            std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
    int dispatches = 0;
};

} // namespace tarnvale
