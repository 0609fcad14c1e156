/*
 * Writes each analytics event as one line of JSON to a journal file, through DataFolder, and moves
 * a full journal aside first. Send logs a failed write and drops the event. Answers to the caller
 * go through a queue that Pump empties, except that the readiness check otherwise answers from a
 * thread of its own.
 */
#include "platform/desktop/AnalyticsJournal.h"

#include "platform/Log.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/IsoTime.h"

#include <nlohmann/json.hpp>

namespace tarnvale {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kJournal = "events.jsonl";
constexpr const char* kOldJournal = "events.old.jsonl";
/// In the order of AnalyticsService.
constexpr std::array kServiceNames{"logger", "custom", "second", "social", "crash"};

std::string ToLine(const AnalyticsEvent& event, Moment time) {
    Json line{{"time", ToIsoTime(time)},
              {"service", kServiceNames.at(static_cast<std::size_t>(event.service))},
              {"event", event.name},
              {"params", Json::object()}};
    for (const AnalyticsParameter& parameter : event.parameters)
        std::visit([&](const auto& value) { line["params"][parameter.name] = value; }, parameter.value);
    if (event.valueToSum)
        line["valueToSum"] = *event.valueToSum;
    // The indent of -1 keeps an event on one line, and bytes that are not UTF-8 are replaced,
    // where the default handler would throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

AnalyticsJournal::AnalyticsJournal(DataFolder& folder, const Clock& clock, bool repeatable)
    : folder(folder), clock(clock), repeatable(repeatable) {}

void AnalyticsJournal::Send(const AnalyticsEvent& event) {
    const std::string line = ToLine(event, clock.Now());
    if (debugOutput && event.service == AnalyticsService::Logger)
        Log::Info("Logger event {}", event.name); // Its parameters may hold an ad unit's identifier.
    const std::error_code error = WriteLine(line);
    if (error && !failing)
        Log::Error("Cannot write to {}: {}", (folder / kJournal).string(), error.message());
    // Only the first failure in a row is logged; a write that works arms the message again.
    failing = static_cast<bool>(error);
}

void AnalyticsJournal::CheckLoggerReadiness(std::function<void(bool)> done) {
    const auto start = [this, done] { readinessCheck = std::jthread([done] { Notify(done, true); }); };
    if (!repeatable)
        return start();
    answers.Post([this, start] {
        start();
        readinessCheck.join();
    });
}

void AnalyticsJournal::InitializeSocial(std::function<void()> initialized) {
    answers.Post(std::move(initialized));
}

std::error_code AnalyticsJournal::WriteLine(const std::string& line) {
    std::error_code missing;
    // On failure, as when there is no journal yet, file_size returns the largest possible number,
    // so the error must be checked too.
    if (std::filesystem::file_size(folder / kJournal, missing) >= kRotateBytes && !missing)
        if (const std::error_code error = folder.Rename(kJournal, kOldJournal))
            return error;
    return folder.Append(kJournal, line + '\n');
}

} // namespace tarnvale
