/*
 * Checks that a settings file overrides just what it names, and that each kind of bad file gives
 * one exact message: the path, then the fault. The files are written to a temporary folder, and a
 * helper turns the thrown error into text.
 */
#include "platform/desktop/ConfigFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace tarnvale {
namespace {

std::string ErrorOf(const std::filesystem::path& file) {
    try {
        // An exception of another type is not caught here and fails the test.
        LoadConfig(file);
        return "";
    } catch (const ConfigError& error) {
        return error.what();
    }
}

TEST(ConfigTest, AFileChangesOnlyTheKeysItNames) {
    const TempFolder temp;
    // Starts from the defaults, so comparing whole configs also catches a key that changed without
    // being named.
    Config expected = LoadConfig();
    expected.tutorial = Config::Tutorial::Older;
    expected.consent = Config::Consent::Panels;
    expected.offers = Config::Offers::Video;
    expected.debug = true;
    expected.tuningUrl = "http://127.0.0.1/tuning.json";
    EXPECT_EQ(LoadConfig(temp.Write("config.json", R"({"tutorial": "older", "consent": "panels",
        "offers": "video", "debug": true, "tuningUrl": "http://127.0.0.1/tuning.json"})")),
              expected);
}

TEST(ConfigTest, AFaultIsOneLineThatQuotesNoValue) {
    const TempFolder temp;
    // A line break in a key must be escaped again to keep the message on one line. The unfinished
    // text has 24 bytes, so its fault is at byte 25. The deep nesting is valid JSON, and the
    // parser must get through it without exhausting the stack.
    const std::pair<std::string, std::string> cases[]{
        {R"({"col\nour": 1})", R"(unknown key "col\nour")"},
        {R"({"consent": "Bundle"})", R"("consent" must be "bundle" or "sliders" or "panels")"},
        {R"({"tutorial": null})", R"("tutorial" must be "guided" or "older")"},
        {R"({"debug": 1})", R"("debug" must be true or false)"},
        {R"({"primaryAdKey": ["secret"]})", R"("primaryAdKey" must be a text)"},
        {R"({"primaryAdKey": "secret)", "not valid JSON at byte 25"},
        {R"({"debug": 1e999})", "holds a number that is too large"},
        {"", "not valid JSON at byte 1"},
        {std::string(100'000, '[') + std::string(100'000, ']'), "not a JSON object"},
    };
    for (const auto& [text, fault] : cases) {
        const std::filesystem::path file = temp.Write("config.json", text);
        EXPECT_EQ(ErrorOf(file), file.string() + ": " + fault);
    }
    // A folder counts as unreadable, just like a file that does not exist.
    for (const std::filesystem::path& file : {temp / "missing.json", temp.Path()})
        EXPECT_EQ(ErrorOf(file), file.string() + ": cannot be read");
}

} // namespace
} // namespace tarnvale
