#pragma once

#include "core/tuning/TuningTable.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tarnvale {

/// What the document gives each tuning value that it can set. One that it omits is 0 or empty.
struct GameData {
    struct Member {
        const TuningEntry* entry;
        TuningValue value;

        /// Above 0, or not empty.
        bool IsSet() const;
    };

    std::vector<Member> members;
};

/// One case of the A/B test. It overrides only the values that it sets.
struct TestData {
    std::string id;
    /// Its weight in the draw.
    int panelSize = 0;
    GameData values;

    bool IsPresent() const;
};

/// The remote tuning document, checked as a whole before any of it is used. docs/tuning-example.json is one.
struct TuningDocument {
    GameData defaultValues;
    /// The share of players that take part in the test, in percent.
    int abTestUsers = 0;
    /// As many as are present, from "A" on.
    std::vector<TestData> testCases;

    /// Throws if the text is not such a document, or a member does not have its tuning value's type.
    static TuningDocument Parse(std::string_view text);

    static char LetterOf(std::size_t testCase) { return static_cast<char>('A' + testCase); }
    /// The first case whose share, added to those before it, reaches `percent`.
    std::optional<std::size_t> CaseAt(int percent) const;
};

} // namespace tarnvale
