/*
 * Holds a table of the late bindings not yet assigned, keyed by their own addresses. The
 * constructor adds an entry and `Close` removes it, so `List` reports what is still open.
 */
#include "engine/core/Late.h"

#include "engine/core/Errors.h"

#include <unordered_map>

namespace tarnvale {
namespace {

std::unordered_map<const OpenBinding*, const std::type_info*> openBindings;

} // namespace

std::vector<std::string> OpenBinding::List() {
    std::vector<std::string> names;
    // NOLINTNEXTLINE(bugprone-nondeterministic-pointer-iteration-order): the names are sorted.
    for (const auto& [binding, type] : openBindings)
        names.push_back(Errors::NameOf(*type));
    std::ranges::sort(names);
    return names;
}

OpenBinding::OpenBinding(const std::type_info& type) {
    openBindings.emplace(this, &type);
}

void OpenBinding::Close() {
    // Erasing an absent key does nothing, so a binding closed by assignment may be closed again by
    // its destructor.
    openBindings.erase(this);
}

} // namespace tarnvale
