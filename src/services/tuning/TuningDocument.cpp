/*
 * Turns the JSON text into a TuningDocument or throws. Parse demands the two top-level objects,
 * reads up to twelve cases by their letters, and takes each value through Read, where an absent or
 * null member becomes 0 or empty and one of the wrong type rejects the whole document. CaseAt
 * later maps a percentage onto the cases in proportion to their panel sizes.
 */
#include "services/tuning/TuningDocument.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace tarnvale {
namespace {

// Values are only ever referred to: copying one recurses, and a document may nest deeper than the stack.
using Json = nlohmann::json;

constexpr std::size_t kMostTestCases = 12;

[[noreturn]] void Reject(const std::string& key) {
    throw std::runtime_error(fmt::format("\"{}\" is missing or unusable", key));
}

const Json* Find(const Json& object, const std::string& key) {
    const auto member = object.find(key);
    return member == object.end() || member->is_null() ? nullptr : &*member;
}

const Json& ObjectIn(const Json& parent, const std::string& key) {
    const Json* member = Find(parent, key);
    if (!member || !member->is_object())
        Reject(key);
    return *member;
}

template <class T>
bool CanBe(const Json& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string();
    } else {
        if (!value.is_number())
            return false;
        // The check comes before get, which would convert silently. For an int, 3.0 passes, while
        // 2.5 and 3000000000 are refused.
        const auto number = value.get<double>();
        return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max() &&
               (std::is_floating_point_v<T> || number == std::trunc(number));
    }
}

template <class T>
T Read(const Json& object, const std::string& key) {
    const Json* member = Find(object, key);
    if (!member)
        return {};
    if (!CanBe<T>(*member))
        Reject(key);
    return member->get<T>();
}

GameData ReadGameData(const Json& object) {
    GameData data;
    for (const TuningEntry& entry : TuningTable()) {
        // The member pointer serves only to deduce T, so the field's own type decides how the
        // value is checked.
        const auto read = [&]<class T>(T Preferences::*) { return TuningValue(Read<T>(object, entry.key)); };
        if (entry.source == TuningEntry::Source::Document)
            data.members.push_back({&entry, std::visit(read, entry.field)});
    }
    return data;
}

TestData ReadTestCase(const Json& tests, const std::string& letter) {
    if (!Find(tests, letter))
        return {};
    const Json& object = ObjectIn(tests, letter);
    return {Read<std::string>(object, "id"), Read<int>(object, "panelSize"), ReadGameData(object)};
}

} // namespace

bool GameData::Member::IsSet() const {
    // A case therefore cannot lower a value to 0 or below, or blank a text.
    return std::visit([]<class T>(const T& held) { return held > T{}; }, value);
}

bool TestData::IsPresent() const {
    return !id.empty() || panelSize > 0 || std::ranges::any_of(values.members, &GameData::Member::IsSet);
}

TuningDocument TuningDocument::Parse(std::string_view text) {
    const Json root = Json::parse(text);
    // A root that is no object has no members to find, so it is rejected here as well.
    const Json& defaults = ObjectIn(root, "defaultValues");
    const Json& tests = ObjectIn(root, "abTests");

    std::vector<TestData> cases;
    for (std::size_t i = 0; i < kMostTestCases; ++i)
        cases.push_back(ReadTestCase(tests, {LetterOf(i)}));
    cases.resize(std::ranges::count_if(cases, &TestData::IsPresent));
    return {ReadGameData(defaults), Read<int>(defaults, "abTestUsers"), std::move(cases)};
}

std::optional<std::size_t> TuningDocument::CaseAt(int percent) const {
    // Twelve int sizes can add up to more than an int holds.
    std::int64_t total = 0;
    for (const TestData& testCase : testCases)
        total += testCase.panelSize;
    // Otherwise the shares below would be divided by zero.
    if (total == 0)
        return std::nullopt;

    float share = 0;
    for (std::size_t i = 0; i < testCases.size(); ++i) {
        // Sizes 1 and 3 give sums of 25 and 100, so 25 picks the first case and 26 the second.
        share += static_cast<float>(testCases[i].panelSize) / static_cast<float>(total) * 100;
        if (static_cast<float>(percent) <= share)
            return i;
    }
    return std::nullopt;
}

} // namespace tarnvale
