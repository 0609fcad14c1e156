/*
 * Lists the living globals so that `Reset` can restore them all.
 */
#include "engine/core/Global.h"

#include <vector>

namespace tarnvale {
namespace {

std::vector<Globals*>& All() {
    // Made on first use, so that static globals in other files can register during start-up,
    // whatever their order.
    static std::vector<Globals*> all;
    return all;
}

} // namespace

void Globals::Reset() {
    for (Globals* global : All())
        global->Restore();
}

Globals::Globals() {
    All().push_back(this);
}

Globals::~Globals() {
    std::erase(All(), this);
}

} // namespace tarnvale
