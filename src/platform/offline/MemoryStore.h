#pragma once

#include "platform/Store.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <variant>

namespace tarnvale {

/// The preference store's values, in memory. A store with a file builds on it by overriding Write.
/// A value that cannot be what was asked for is reported once and reads as the fallback.
class MemoryStore : public Store {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    bool HasKey(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    /// An infinity or NaN is reported and leaves the stored value alone.
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;

    void Flush() override;
    void FlushOnly(const std::vector<std::string>& keys) override;
    void FlushAfter(const std::function<void()>& changes) override;

    /// The value as it is held, whatever its type.
    std::optional<Value> Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    const Values& All() const { return values; }
    int FlushCount() const { return flushCount; }
    /// Goes back to the last flush, as a kill would.
    void DropUnflushed() { values = flushed; }

protected:
    void Load(Values stored);
    /// Called by a flush that has changes. False means that they are still to be written.
    virtual bool Write(const Values&) { return true; }

private:
    /// Null if the key is missing, or its value is of another type or out of range.
    template <class Held>
    const Held* Read(std::string_view key) const;
    void Commit(const Values& next);

    Values values;
    Values flushed;
    int flushCount = 0;
    bool isFlushHeld = false;
    mutable std::set<std::string, std::less<>> reported;
};

} // namespace tarnvale
