#pragma once

#include "core/tuning/Preferences.h"

#include <optional>
#include <span>
#include <string>
#include <variant>

namespace tarnvale {

using TuningValue = std::variant<int, float, std::string>;

/// One stored field of `Preferences`: its key, and how the remote tuning treats it.
struct TuningEntry {
    using Field = std::variant<int Preferences::*, float Preferences::*, std::string Preferences::*>;
    enum class Source {
        /// The remote tuning never writes it, not even its fail-over.
        Install,
        /// A member of the document's default values and test cases. The fail-over writes it too.
        Document,
        /// Set to its fail-over value whatever the document holds.
        Forced,
        /// The document leaves it alone; the fail-over writes it.
        FailOverOnly,
    };
    /// What `Set` does with 0 or an empty text.
    enum class Zero { Taken, KeptOut };

    /// Both the store's key and the document's member name.
    std::string key;
    Field field;
    Source source;
    Zero zero = Zero::Taken;
    /// Only where the fail-over differs from the built-in default.
    std::optional<TuningValue> ownFailOver = {};

    static const TuningEntry& Of(Field field);

    TuningValue Get(const Preferences& preferences) const;
    /// `value` must have the field's type.
    void Set(Preferences& preferences, const TuningValue& value) const;
    /// The value to use when no document can be had. It has the field's type.
    TuningValue FailOver() const;
    /// Says, once, that the built-in default stands in for the current value.
    void ReportUnusable() const;
};

/// Every stored field of `Preferences`.
std::span<const TuningEntry> TuningTable();

} // namespace tarnvale
