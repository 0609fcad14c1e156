#include "core/state/TutorialStep.h"

#include "core/state/Stored.h"

#include <limits>

namespace tarnvale::TutorialStep {
namespace {

const StoredInt kStep{"TutorialCompleteIndex"};

} // namespace

int Current() {
    return kStep.GetWithin(kWelcome, std::numeric_limits<int>::max());
}

void Set(int step) {
    kStep.Set(step);
}

} // namespace tarnvale::TutorialStep
