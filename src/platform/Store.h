#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnvale {

/// The preference store. A missing key, or a value of the wrong type, reads as the fallback.
/// Changes are held in memory until the next flush.
class Store {
public:
    virtual ~Store() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    /// Writes every change to disk, all or nothing. A failure is reported and tried again next time.
    virtual void Flush() = 0;
    /// Like `Flush`, but every other key stays on disk as it was last saved.
    virtual void FlushOnly(const std::vector<std::string>& keys) = 0;
    /// Makes the changes, then flushes. A flush that they ask for waits for that one, so that a kill cannot
    /// leave a purchase paid for but not stored.
    virtual void FlushAfter(const std::function<void()>& changes) = 0;
};

} // namespace tarnvale
