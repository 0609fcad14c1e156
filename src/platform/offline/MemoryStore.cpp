/*
 * Holds the preference values in two maps, one current and one as last written. Setters change
 * only the current one. Each flush works out what should be stored and passes it to Commit, which
 * calls Write only if that differs from the last written map.
 */
#include "platform/offline/MemoryStore.h"

#include "platform/Log.h"

#include <cmath>
#include <limits>
#include <utility>

namespace tarnvale {
namespace {

// A stored 3000000000 does not fit a 32-bit int and is refused, not cut down.
bool Fits(std::int64_t value) {
    return std::in_range<int>(value);
}

bool Fits(double value) {
    // Comparisons with NaN are false, so NaN is refused along with infinities and doubles beyond
    // the float range.
    return std::abs(value) <= std::numeric_limits<float>::max();
}

bool Fits(const std::string&) {
    return true;
}

} // namespace

template <class Held>
const Held* MemoryStore::Read(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end())
        return nullptr;
    // The type must match exactly: a stored integer is not read as a float.
    const Held* held = std::get_if<Held>(&found->second);
    if (held && Fits(*held))
        return held;
    // The set grows only on a key's first problem. SetFloat shares it, so a key is reported once
    // across reading and setting.
    if (reported.emplace(key).second)
        Log::Error("The saved value of \"{}\" is {}; using its default", key,
                   held ? "out of range" : "of the wrong type");
    return nullptr;
}

int MemoryStore::GetInt(std::string_view key, int fallback) const {
    const auto* held = Read<std::int64_t>(key);
    return held ? static_cast<int>(*held) : fallback;
}

float MemoryStore::GetFloat(std::string_view key, float fallback) const {
    const auto* held = Read<double>(key);
    return held ? static_cast<float>(*held) : fallback;
}

std::string MemoryStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* held = Read<std::string>(key);
    return held ? *held : std::string(fallback);
}

bool MemoryStore::HasKey(std::string_view key) const {
    return values.contains(key);
}

void MemoryStore::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void MemoryStore::SetFloat(std::string_view key, float value) {
    if (std::isfinite(value))
        Set(key, double{value});
    else if (reported.emplace(key).second)
        Log::Error("Not saving {} as \"{}\"", value, key);
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void MemoryStore::DeleteKey(std::string_view key) {
    if (const auto found = values.find(key); found != values.end())
        values.erase(found);
}

void MemoryStore::Flush() {
    Commit(values);
}

void MemoryStore::FlushOnly(const std::vector<std::string>& keys) {
    // Starting from the last written values leaves changes to other keys unwritten. A listed key
    // that has since been deleted is removed here too.
    Values next = flushed;
    for (const std::string& key : keys) {
        if (const auto value = Find(key))
            next.insert_or_assign(key, *value);
        else
            next.erase(key);
    }
    Commit(next);
}

void MemoryStore::FlushAfter(const std::function<void()>& changes) {
    // The earlier state is restored afterwards, so in nested calls the inner flush is still held
    // and the outermost one writes everything at once.
    const bool wasHeld = std::exchange(isFlushHeld, true);
    try {
        changes();
    } catch (...) {
        // After an exception nothing is flushed, but the changes made so far stay in memory.
        isFlushHeld = wasHeld;
        throw;
    }
    isFlushHeld = wasHeld;
    Flush();
}

std::optional<MemoryStore::Value> MemoryStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void MemoryStore::Set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), std::move(value));
}

void MemoryStore::Load(Values stored) {
    // Both maps get the same values, so a flush with no changes writes nothing.
    values = flushed = std::move(stored);
}

void MemoryStore::Commit(const Values& next) {
    if (isFlushHeld)
        return;
    // This counts flushes that were not held, including those with nothing to write.
    ++flushCount;
    // The written map moves on only when Write succeeds, so after a failure the next flush still
    // sees a difference and tries again.
    if (next != flushed && Write(next))
        flushed = next;
}

} // namespace tarnvale
