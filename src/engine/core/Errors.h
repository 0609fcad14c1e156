#pragma once

#include "engine/core/Ref.h"

#include <exception>
#include <string>

/// What becomes of an exception out of a callback: it is logged and counted, and the frame goes on.
namespace tarnvale::Errors {

/// How many there have been since the launch.
int Count();
void Report(const Tracked* source, const char* what);
/// A type's name as the code spells it.
std::string NameOf(const std::type_info& type);

template <class Callback>
void Guard(const Tracked* source, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Report(source, error.what());
    }
}

} // namespace tarnvale::Errors
