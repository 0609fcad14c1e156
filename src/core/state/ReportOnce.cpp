#include "core/state/ReportOnce.h"

#include "engine/core/Global.h"
#include "platform/Log.h"

#include <set>

namespace tarnvale {

void ReportOnce(const std::string& problem) {
    static Global<std::set<std::string>> reported;
    if (reported->insert(problem).second)
        Log::Write(Log::Level::Error, problem);
}

} // namespace tarnvale
