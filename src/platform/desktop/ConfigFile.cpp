/*
 * Reads the config from JSON: first the asset file, then an optional overlay that changes just the
 * fields it names. Each key is looked up in a table of setters, which check the type of the value
 * and store it in a Config member. A setter throws only the expected form; LayOver catches that
 * and adds the file and the key. The first fault ends the load.
 */
#include "platform/desktop/ConfigFile.h"

#include "platform/desktop/Folders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace tarnvale {
namespace {

using nlohmann::json;

/// Sets one field, or throws a ConfigError that says what the value must be.
using Setter = std::function<void(Config&, const json&)>;

Setter Text(std::string Config::*field) {
    return [field](Config& config, const json& value) {
        if (!value.is_string())
            throw ConfigError("a text");
        config.*field = value.get<std::string>();
    };
}

Setter Flag(bool Config::*field) {
    return [field](Config& config, const json& value) {
        if (!value.is_boolean())
            throw ConfigError("true or false");
        config.*field = value.get<bool>();
    };
}

/// `names` are in the order of the enumeration.
template <class Enum>
Setter Choice(Enum Config::*field, std::vector<std::string> names) {
    return [field, names = std::move(names)](Config& config, const json& value) {
        // A value that is not a string is looked up as "", which is none of the names in the table
        // below, so it gets the same error as a wrong name.
        const auto found = std::ranges::find(names, value.is_string() ? value.get<std::string>() : "");
        if (found == names.end())
            throw ConfigError(fmt::format("\"{}\"", fmt::join(names, "\" or \"")));
        // The position in the list becomes the enumerator: "older" is at 1, so it gives the
        // tutorial value 1. Reordering the names changes what existing files mean.
        config.*field = static_cast<Enum>(found - names.begin());
    };
}

const std::map<std::string, Setter> kSetters{
    {"tutorial", Choice(&Config::tutorial, {"guided", "older"})},
    {"consent", Choice(&Config::consent, {"bundle", "sliders", "panels"})},
    {"offers", Choice(&Config::offers, {"direct", "video"})},
    {"prestige", Flag(&Config::prestige)},
    {"debug", Flag(&Config::debug)},
    {"tuningUrl", Text(&Config::tuningUrl)},
    {"pingAddress", Text(&Config::pingAddress)},
    {"privacyUrl", Text(&Config::privacyUrl)},
    {"storeUrl", Text(&Config::storeUrl)},
    {"primaryAdKey", Text(&Config::primaryAdKey)},
    {"primaryRewardedUnit", Text(&Config::primaryRewardedUnit)},
    {"secondRewardedUnit", Text(&Config::secondRewardedUnit)},
    {"secondTestUnit", Text(&Config::secondTestUnit)},
};

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& fault) {
    throw ConfigError(fmt::format("{}: {}", file.string(), fault));
}

json ReadObject(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // On Linux a stream can open a directory and fails only when read, so that case is tested for
    // itself.
    if (!stream || std::filesystem::is_directory(file))
        Fail(file, "cannot be read");
    json document;
    try {
        document = json::parse(stream);
    } catch (const json::parse_error& error) {
        // The library's own message can quote the text near the fault, so only the position is
        // passed on.
        Fail(file, fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const json::out_of_range&) {
        Fail(file, "holds a number that is too large");
    }
    if (!document.is_object())
        Fail(file, "not a JSON object");
    return document;
}

void LayOver(Config& config, const std::filesystem::path& file) {
    const json object = ReadObject(file);
    for (const auto& [key, value] : object.items()) {
        // Dumping the key as JSON adds the quotes and escapes line breaks, which keeps the message
        // to one line.
        const std::string quotedKey = json(key).dump();
        if (!kSetters.contains(key))
            Fail(file, "unknown key " + quotedKey);
        try {
            kSetters.at(key)(config, value);
        } catch (const ConfigError& expected) {
            Fail(file, fmt::format("{} must be {}", quotedKey, expected.what()));
        }
    }
}

} // namespace

Config LoadConfig(const std::filesystem::path& overlay) {
    Config config;
    LayOver(config, AssetFolder() / "config.json");
    if (!overlay.empty())
        LayOver(config, overlay);
    return config;
}

} // namespace tarnvale
