/*
 * Answers the game's questions about the desktop and passes its requests on to SDL and the
 * browser. Region and decimal separator are read once, when the device is made, from the
 * environment and the C library. All vibration ends in Rumble::Play, which does nothing when there
 * is no controller to rumble.
 */
#include "platform/desktop/DesktopDevice.h"

#include "platform/Log.h"
#include "platform/desktop/Launch.h"

#include <SDL.h>
#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cstdlib>

namespace tarnvale {
namespace {

struct Pulse {
    float strength;
    int milliseconds;
};
// In the order of ImpactFeedback and of NotificationFeedback.
constexpr std::array<Pulse, 3> kImpacts{{{0.3f, 10}, {0.6f, 15}, {1, 20}}};
constexpr std::array<Pulse, 3> kNotifications{{{0.5f, 30}, {0.75f, 60}, {1, 90}}};

/// "DE" from a locale named "de_DE.UTF-8", whether or not that locale is installed.
std::string LocaleRegion() {
    // The first variable that is set and not empty decides, even if it names no region: LC_ALL=C
    // gives "" whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string name = value;
        name = name.substr(0, name.find_first_of(".@"));
        const std::size_t mark = name.find('_');
        // "de_DE" has its mark at 2 and a length of 5, which is 2 + 3, so "DE" is returned. A
        // region that is not two characters long gives "".
        return mark != std::string::npos && name.size() == mark + 3 ? name.substr(mark + 1) : "";
    }
    return "";
}

char LocaleDecimalSeparator() {
    // This reads the user's number format without changing the locale of the process. It fails if
    // that locale is not installed, and a point is used.
    const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (!locale)
        return '.';
    const bool comma = *nl_langinfo_l(RADIXCHAR, locale) == ',';
    freelocale(locale);
    return comma ? ',' : '.';
}

} // namespace

class DesktopDevice::Rumble {
public:
    // Whether SDL started is kept, so that the destructor only undoes a start that worked.
    Rumble() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        if (started && SDL_NumHaptics() > 0)
            haptic = SDL_HapticOpen(0);
        if (haptic)
            SDL_HapticRumbleInit(haptic);
    }
    ~Rumble() {
        if (started)
            SDL_QuitSubSystem(SDL_INIT_HAPTIC); // Closes the controller too.
    }
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    void Play(Pulse pulse) {
        // SDL takes the length as an unsigned number, so a negative one would become a very long
        // rumble.
        if (haptic && pulse.milliseconds > 0)
            SDL_HapticRumblePlay(haptic, pulse.strength, pulse.milliseconds);
    }

private:
    bool started;
    SDL_Haptic* haptic = nullptr;
};

DesktopDevice::DesktopDevice()
    : region(LocaleRegion()), decimalSeparator(LocaleDecimalSeparator()), rumble(std::make_unique<Rumble>()) {
}

// Defined here because the unique_ptr can only destroy Rumble where the class is complete.
DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::Vibrate(int milliseconds) {
    rumble->Play({1, milliseconds});
}

void DesktopDevice::PlayImpact(ImpactFeedback feedback) {
    rumble->Play(kImpacts.at(static_cast<std::size_t>(feedback)));
}

void DesktopDevice::PlayNotification(NotificationFeedback feedback) {
    rumble->Play(kNotifications.at(static_cast<std::size_t>(feedback)));
}

void DesktopDevice::OpenLink(const std::string& url) {
    // xdg-open would also open files and other schemes, so only these two prefixes, in lower case,
    // get through.
    if (url.starts_with("http://") || url.starts_with("https://"))
        Launch({"xdg-open", url});
    else if (!url.empty())
        Log::Info("Not opening \"{}\": it is not a web address", url);
}

void DesktopDevice::KeepAwake() {
    SDL_DisableScreenSaver();
}

} // namespace tarnvale
