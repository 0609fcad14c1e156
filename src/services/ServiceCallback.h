#pragma once

#include "engine/core/Event.h"

namespace tarnvale {

/// Makes a handler (a member function or any callable) fit to give to a platform service, which outlives
/// the scene and calls from outside the frame: it is dropped once `owner` is gone, and its errors are
/// counted.
template <class Owner, class Handler>
auto ServiceCallback(Owner& owner, Handler handler) {
    return [target = Ref<Owner>(owner), call = BindTo(owner, std::move(handler))](auto&&... args) {
        if (target)
            Errors::Guard(target.Get(), [&] { call(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace tarnvale
