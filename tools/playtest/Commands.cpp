/*
 * Carries out one line of a play script on the running game and answers with one line of JSON.
 * RunCommand splits the line into words, looks up the first in kCommands and passes the handler a
 * Call. The handler takes its arguments from the words, which are used up as they are read, so the
 * order of reading is the order in the script. It acts through the player or straight on the
 * game's objects, and adds what it found to the answer. Errors travel as exceptions to RunCommand,
 * and whatever a handler did before it threw stays done.
 */
#include "playtest/Commands.h"

#include "core/economy/GameManagerNew.h"
#include "engine/core/LowMemory.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Quality.h"
#include "engine/input/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/ConfigFile.h"
#include "playtest/GameState.h"
#include "playtest/Labels.h"
#include "playtest/Presets.h"
#include "playtest/ScriptedPlayer.h"
#include "playtest/Tutorial.h"
#include "playtest/Words.h"
#include "progression/styles/MachineStyles.h"
#include "scenes/site/SiteLayout.h"
#include "screen/main/GamePlayGuiNew.h"
#include "screen/panels/RateUsManager.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace tarnvale {
namespace {

using Json = nlohmann::ordered_json;

/// One command being carried out.
struct Call {
    ScriptedPlayer& player;
    Words words;
    // Starts as a success, so a handler with nothing to report leaves it alone.
    Json answer = {{"ok", true}};

    // The braces matter: they fix the reading order, x and then y, which the arguments of an
    // ordinary call would not.
    Vec2 Pixel() { return {words.Float(), words.Float()}; }
    bool OnOrOff() { return words.OneOf<bool>({{"on", true}, {"off", false}}); }
};

// Exactly two words left are read as a pixel, as in "tap 100 200". Otherwise the next word is the
// control's label.
void Tap(Call& call) {
    if (call.words.Left() == 2)
        call.player.TapAt(call.Pixel());
    else
        call.player.Tap(call.words.Next());
}

// Taps the first of the named controls that can be tapped, and leaves the rest alone. If none can,
// "tapped" stays null and the command still succeeds.
void Try(Call& call) {
    call.answer["tapped"] = nullptr;
    while (call.words.Left())
        if (const std::string control = call.words.Next(); call.player.TryTap(control)) {
            call.answer["tapped"] = control;
            return;
        }
}

void Until(Call& call) {
    // Read in a statement of its own, since C++ does not fix the order in which a call's arguments
    // are evaluated.
    const std::string control = call.words.Next();
    call.player.Until(control, call.words.Number());
}

void Drag(Call& call) {
    const Vec2 from = call.Pixel();
    const Vec2 to = call.Pixel();
    call.player.Drag(from, to, call.words.Number());
}

void Pinch(Call& call) {
    const float factor = call.words.Float();
    if (factor <= 0)
        throw std::invalid_argument("A pinch factor is above 0");
    call.player.Pinch(factor);
}

void PressKey(Call& call) {
    (call.player.*call.words.OneOf<void (ScriptedPlayer::*)()>({{"space", &ScriptedPlayer::PressSpace}}))();
}

void ReadScreen(Call& call) {
    call.answer["texts"] = Labels::Texts();
    // Set before the loop, so that a screen without controls still answers with an empty object.
    call.answer["controls"] = Json::object();
    for (const auto& [name, status] : Labels::Controls())
        call.answer["controls"][name] = Labels::ToString(status);
}

void Where(Call& call) {
    const Vec2 pixel = call.player.Find(call.words.Next());
    call.answer.update({{"x", std::lround(pixel.x)}, {"y", std::lround(pixel.y)}});
}

void ReadState(Call& call) {
    const GameState state = GameState::Read();
    call.answer.update(
        {{"time", state.time}, {"scene", state.scene}, {"errors", state.errors}, {"objects", state.objects}});
    // Left out elsewhere, so that a script cannot take the defaults, such as a boostFactor of 1,
    // for figures from the game.
    if (state.isInGame)
        call.answer.update({{"money", state.money},
                            {"gems", state.gems},
                            {"boostFactor", state.boostFactor},
                            {"level", state.level},
                            {"machines", state.machines},
                            {"stations", state.stations},
                            {"stock", state.stock},
                            {"popups", state.popups}});
}

void ReadStore(Call& call) {
    const auto value = call.player.Store().Find(call.words.Next());
    // A key that is not in the store answers null. Otherwise the value keeps the type in which it
    // is held.
    call.answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

void WriteStore(Call& call) {
    const std::string key = call.words.Next();
    const std::string text = call.words.Rest();
    // Told not to throw, the parser returns a value that is neither number nor string for text
    // that is not JSON, and the text is then stored as it stands. So 5 is stored as an integer,
    // 5.0 as a double, "5" in quotes as the string 5, and true or an object as its own text.
    const Json value = Json::parse(text, nullptr, false);
    MemoryStore& store = call.player.Store();
    if (value.is_number_integer())
        store.Set(key, value.get<std::int64_t>());
    else if (value.is_number())
        store.Set(key, value.get<double>());
    else
        store.Set(key, value.is_string() ? value.get<std::string>() : text);
}

void SetSafeArea(Call& call) {
    Screen::Current().topInset = call.words.Float();
    Screen::Current().bottomInset = call.words.Float();
}

void Resize(Call& call) {
    // Kept in the player's options as well as on the live screen, so that the two agree. The frame
    // after it lets the game run once at the new size.
    Screen::Current().size = call.player.options.engine.screenSize = ParseSize(call.words.Next());
    call.player.Frame();
}

// Changes one network and leaves the other as it was, so a script can have the first fail and the
// second fill.
void SetAds(Call& call) {
    StandInAds& ads = call.player.App().Desktop().Ads();
    auto* network = call.words.OneOf<StandInNetwork*>({{"primary", &ads.primary}, {"second", &ads.second}});
    network->behaviour = call.words.OneOf<AdBehaviour>({{"fill", AdBehaviour::Fill},
                                                        {"empty", AdBehaviour::Empty},
                                                        {"slow", AdBehaviour::Slow},
                                                        {"fail", AdBehaviour::Fail}});
}

void PlaceCamera(Call& call) {
    const Ref<Camera> camera = Camera::Main();
    const Vec2 ground = call.Pixel();
    // A copy, so a distance given here serves this call only, whereas a field of view stays on the
    // camera. Both are optional but read in this order, so a distance can only follow a field of
    // view.
    Site::CameraPlan plan = Site::kCamera;
    if (call.words.Left())
        camera->fieldOfView = call.words.Float();
    if (call.words.Left())
        plan.distance = call.words.Float();
    camera->Owner().SetPosition(plan.PositionFor({ground.x, 0, ground.y}));
}

void Screenshot(Call& call) {
    const FrameStats stats = call.player.Screenshot(call.words.Rest());
    call.answer.update({{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}});
}

// Takes the picture without the interface. Only canvases that were on the screen are switched off
// and on again, so hidden ones do not appear afterwards.
void PhotographSite(Call& call) {
    const std::vector<Canvas*> shown = Canvas::OnScreen();
    for (Canvas* canvas : shown)
        canvas->SetEnabled(false);
    Screenshot(call);
    for (Canvas* canvas : shown)
        canvas->SetEnabled(true);
}

// Holds for later frames too, until the next such command. Zero or less is refused, since time
// would stand still or run backwards.
void SetFrame(Call& call) {
    const float seconds = call.words.Float();
    if (seconds <= 0)
        throw std::invalid_argument("A frame lasts more than 0 seconds");
    call.player.frameSeconds = seconds;
}

void MoveClock(Call& call) {
    call.player.clock.Advance(std::chrono::duration<double>(call.words.Number()));
}

// Ends the run in the way the template argument names, so that "relaunch" and "crash" differ in
// nothing else.
template <void (ScriptedPlayer::*End)()>
void Relaunch(Call& call) {
    // Read before the game is ended, so a malformed number leaves it running.
    const double secondsClosed = call.words.Left() ? call.words.Number() : 0;
    (call.player.*End)();
    // The clock moves while the game is closed, so after "relaunch 3600" it starts up an hour
    // later.
    call.player.clock.Advance(std::chrono::duration<double>(secondsClosed));
    call.player.Launch();
}

/// In a folder of its own, so that the save that the player was given is never wiped.
void NewGame(Call& call) {
    constexpr const char* kFolder = "newgame";
    // Read first, so an unknown preset is refused before the game quits or a folder is touched.
    const auto preset = call.words.OneOf<std::optional<Preset>>({{"fresh", std::nullopt},
                                                                 {"played", Preset::Played},
                                                                 {"middle", Preset::Middle},
                                                                 {"full", Preset::Full}});
    ScriptedPlayer::Options& options = call.player.options;
    call.player.Quit();
    // A second new game finds the folder already in place and reuses it, rather than nesting
    // another inside.
    if (options.dataFolder.filename() != kFolder)
        options.dataFolder /= kFolder;
    std::filesystem::remove_all(options.dataFolder);
    std::filesystem::create_directories(options.dataFolder);

    const std::filesystem::path overlay = options.dataFolder / "config.json";
    // What is left of the line becomes the configuration, or an empty object if nothing is. The
    // stream is a temporary, closed at the end of this statement, so LoadConfig reads a finished
    // file.
    std::ofstream(overlay) << (call.words.Left() ? call.words.Rest() : "{}");
    options.config = LoadConfig(overlay);
    call.player.Launch();
    // Goes into the store of the game just launched. "fresh" has no preset and leaves it as the
    // launch made it.
    if (preset)
        WritePreset(*preset, call.player.Store());
}

void Tutorial(Call& call) {
    if (call.words.Left())
        PlayTutorial(call.player, SaturateToInt(call.words.Number()));
    else
        PlayTutorial(call.player);
}

void GiveGems(Call& call) {
    // Adds to the total rather than setting it. The number on the screen is then refreshed by a
    // call of its own.
    GameManagerNew::Instance->totalDiamonds += SaturateToInt(call.words.Number());
    GamePlayGuiNew::Instance->UpdateDiamondsText();
}

void StartBonus(Call& call) {
    using Start = void (GameManagerNew::*)();
    const auto start = call.words.OneOf<Start>({{"speed", &GameManagerNew::ActivateSpeedBooster},
                                                {"golden", &GameManagerNew::ActivateGoldenBooster},
                                                {"super", &GameManagerNew::ActivateSuperBooster}});
    (*GameManagerNew::Instance.*start)();
}

void OpenChest(Call& call) {
    MachineStyles::Instance->chestOpenPanel->OpenChest(
        call.words.OneOf<bool>({{"silver", false}, {"golden", true}}));
}

// Plain functions and lambdas without captures both fit the pointer type, so a handler can hold no
// state between commands. A name entered twice would silently keep only one of its entries.
const std::map<std::string, void (*)(Call&)> kCommands{
    {"wait", [](Call& call) { call.player.Wait(call.words.Number()); }},
    {"until", Until},
    {"tap", Tap},
    {"drag", Drag},
    {"pinch", Pinch},
    {"key", PressKey},
    {"screen", ReadScreen},
    {"state", ReadState},
    {"store", ReadStore},
    {"away", [](Call& call) { call.player.Away(call.words.Number()); }},
    {"focus", [](Call& call) { call.player.App().SetFocus(call.OnOrOff()); }},
    {"lowmemory", [](Call&) { onLowMemory.Raise(); }},
    {"network", [](Call& call) { call.player.network.SetOnline(call.OnOrOff()); }},
    {"safearea", SetSafeArea},
    {"ads", SetAds},
    {"screenshot", Screenshot},
    {"quit", [](Call& call) { call.player.Quit(); }},
    {"kill", [](Call& call) { call.player.Kill(); }},

    {"load", [](Call& call) { call.player.WaitForGame(); }},
    {"where", Where},
    {"try", Try},
    {"relaunch", Relaunch<&ScriptedPlayer::Quit>},
    {"crash", Relaunch<&ScriptedPlayer::Kill>},
    {"clock", MoveClock},
    {"frame", SetFrame},
    {"newgame", NewGame},
    {"region", [](Call& call) { call.player.device.region = call.words.Next(); }},
    {"tutorial", Tutorial},
    {"set", WriteStore},
    {"size", Resize},
    {"siteshot", PhotographSite},
    {"camera", PlaceCamera},
    {"quality", [](Call& call) { Quality::Current().SetLevel(SaturateToInt(call.words.Number())); }},
    {"money", [](Call& call) { GameManagerNew::Instance->UpdateMoneyInstant(Money(call.words.Number())); }},
    {"gems", GiveGems},
    {"bonus", StartBonus},
    {"chest", OpenChest},
    {"likeus", [](Call&) { Scenes::Current().Find<RateUsManager>()->ShowLikeUsPanel(); }},
};

// An indent of -1 keeps everything on one line, and line breaks inside strings are escaped.
// Invalid UTF-8 is replaced instead of throwing, which matters in RunCommand's catch block, where
// a second exception would escape.
std::string OneLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

Answer RunCommand(ScriptedPlayer& player, const std::string& line) {
    try {
        Call call{player, Words(line)};
        const std::string name = call.words.Next();
        const auto command = kCommands.find(name);
        if (command == kCommands.end())
            throw std::invalid_argument("There is no command " + name);
        command->second(call);
        return {true, OneLine(call.answer)};
    } catch (const std::exception& error) {
        // Built afresh, so anything the handler had already added is dropped. An unknown "jump"
        // gives ok as false and the error "There is no command jump".
        return {false, OneLine({{"ok", false}, {"error", error.what()}})};
    }
}

} // namespace tarnvale
