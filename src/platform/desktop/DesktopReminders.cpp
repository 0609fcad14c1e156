/*
 * Keeps the waiting reminders in step with a JSON file and hands those that fall due to a
 * callback. The constructor loads the file, and each later change to the list rewrites it whole.
 * Due entries leave the list before the callback sees them, so a callback that fails does not
 * bring them back.
 */
#include "platform/desktop/DesktopReminders.h"

#include "platform/CallQueue.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/IsoTime.h"
#include "platform/desktop/Launch.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tarnvale {
namespace {

using nlohmann::json;

constexpr const char* kFile = "reminders.json";
/// Far beyond any real count, and far from overflowing.
constexpr int kMaxStoredId = 1'000'000'000;

json ToJson(const MemoryReminders::Scheduled& entry) {
    return {{"id", entry.id},
            {"channel", entry.channelId},
            {"title", entry.reminder.title},
            {"text", entry.reminder.text},
            {"fireTime", ToIsoTime(entry.reminder.fireTime)}};
}

MemoryReminders::Scheduled FromJson(const json& entry) {
    const json& id = entry.at("id");
    const std::optional<Moment> fireTime = ParseIsoTime(entry.at("fireTime"));
    // The parser stores whole numbers from zero up as unsigned, so this refuses negative,
    // fractional and text identifiers. The limit is tested before the conversion to int, and
    // leaves room for lastId to go on counting.
    if (!id.is_number_unsigned() || id.get<std::uint64_t>() > kMaxStoredId || !fireTime)
        throw std::runtime_error("an entry has a bad identifier or time");
    return {id,
            entry.at("channel"),
            {.title = entry.at("title"), .text = entry.at("text"), .fireTime = *fireTime}};
}

} // namespace

void DesktopReminders::RaiseOnDesktop(const Reminder& reminder) {
    // The "--" ends the options, so a title such as "-5 energy" is taken as text.
    Launch({"notify-send", "--app-name", Device::kProductName, "--", reminder.title, reminder.text});
}

DesktopReminders::DesktopReminders(DataFolder& folder, const Clock& clock, Raise raise)
    : folder(folder), clock(clock), raise(std::move(raise)) {
    Load();
    // The returned entries are dropped, so these are never raised.
    TakeDue(); // They fell due while the game was closed, and the player is back already.
}

void DesktopReminders::RaiseDue() {
    // The loop runs over a separate list, so the callback may send or cancel reminders without
    // disturbing it.
    for (const Scheduled& due : TakeDue())
        Notify(raise, due.reminder);
}

int DesktopReminders::Send(const Reminder& reminder, const std::string& channelId) {
    const int id = MemoryReminders::Send(reminder, channelId);
    Save();
    return id;
}

void DesktopReminders::Cancel(int id) {
    // An unknown identifier leaves the size as it was, and the file is then not rewritten.
    const std::size_t before = scheduled.size();
    MemoryReminders::Cancel(id);
    if (scheduled.size() != before)
        Save();
}

void DesktopReminders::CancelAll() {
    if (scheduled.empty())
        return;
    MemoryReminders::CancelAll();
    Save();
}

void DesktopReminders::Load() {
    std::ifstream stream(folder / kFile);
    if (!stream)
        return;
    try {
        // Entries join the list one by one, so those before a bad one are kept, and the handler's
        // save writes back just them. Text that is not JSON at all leaves the list empty.
        for (const json& entry : json::parse(stream)) {
            scheduled.push_back(FromJson(entry));
            // New identifiers must not clash with loaded ones: after loading 3 and 7, the next is
            // 8.
            lastId = std::max(lastId, scheduled.back().id);
        }
    } catch (const std::exception& error) {
        Log::Error("Cannot read {}: {}", (folder / kFile).string(), error.what());
        Save();
    }
}

void DesktopReminders::Save() {
    json list = json::array();
    for (const Scheduled& entry : scheduled)
        list.push_back(ToJson(entry));
    // Without the replace handler, dump would throw on text that is not valid UTF-8.
    const std::string text = list.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
    if (const std::error_code error = folder.Replace(kFile, text))
        Log::Error("Cannot write to {}: {}", (folder / kFile).string(), error.message());
}

std::vector<MemoryReminders::Scheduled> DesktopReminders::TakeDue() {
    // The time is read once for both passes. With two readings, an entry falling due in between
    // would be erased without being returned.
    const auto isDue = [now = clock.Now()](const Scheduled& entry) { return entry.reminder.fireTime <= now; };
    std::vector<Scheduled> due;
    std::ranges::copy_if(scheduled, std::back_inserter(due), isDue);
    if (std::erase_if(scheduled, isDue) > 0)
        Save();
    return due;
}

} // namespace tarnvale
