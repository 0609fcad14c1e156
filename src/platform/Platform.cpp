#include "platform/Platform.h"

#include <stdexcept>
#include <vector>

namespace tarnvale {
namespace {

/// Oldest first. Scopes may end in any order.
std::vector<Platform*>& Living() {
    static std::vector<Platform*> living;
    return living;
}

} // namespace

Platform& Platform::Current() {
    if (Living().empty())
        throw std::logic_error("No platform is current");
    return *Living().back();
}

Platform::Scope::Scope(const Platform& platform) : platform(platform) {
    Living().push_back(&this->platform);
}

Platform::Scope::~Scope() {
    std::erase(Living(), &platform);
}

} // namespace tarnvale
