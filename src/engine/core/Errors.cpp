/*
 * Logs and counts the errors that callbacks throw, naming the component or object they came from.
 */
#include "engine/core/Errors.h"

#include "engine/core/Global.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"

#include <cstdlib>
#include <cxxabi.h>

namespace tarnvale::Errors {
namespace {

Global<int> count{0};

std::string Describe(const Tracked* source) {
    if (const auto* component = dynamic_cast<const Component*>(source))
        return fmt::format("{} on \"{}\"", NameOf(typeid(*component)), component->Owner().name);
    if (const auto* object = dynamic_cast<const Object*>(source))
        return fmt::format("\"{}\"", object->name);
    // A null source ends here too, since both casts give null for it.
    return "the engine";
}

} // namespace

int Count() {
    return count;
}

void Report(const Tracked* source, const char* what) {
    ++*count;
    Log::Error("Error in {}: {}", Describe(source), what);
}

std::string NameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, so free must release it. On failure it is null
    // and the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

} // namespace tarnvale::Errors
