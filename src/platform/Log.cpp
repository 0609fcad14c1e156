/*
 * Sends each line to standard error through one spdlog logger, built on the first write and kept
 * afterwards.
 */
#include "platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace tarnvale::Log {

void Write(Level level, std::string_view text) {
    static spdlog::logger logger("tarnvale", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.log(level == Level::Error ? spdlog::level::err : spdlog::level::info, text);
}

} // namespace tarnvale::Log
