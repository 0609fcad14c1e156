/*
 * Turns the use of an empty handle into an exception naming its type.
 */
#include "engine/core/Ref.h"

#include "engine/core/Errors.h"

#include <stdexcept>

namespace tarnvale {

void ThrowEmptyHandle(const std::type_info& type) {
    throw std::runtime_error("Empty handle: " + Errors::NameOf(type));
}

} // namespace tarnvale
