/*
 * Works out where the game keeps its data and where its assets are, from the environment and the
 * running program's own path.
 */
#include "platform/desktop/Folders.h"

#include "platform/Device.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace tarnvale {
namespace {

std::filesystem::path HomeFolder() {
    // An empty HOME counts as unset. The user database comes next, and the working directory last.
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

} // namespace

std::filesystem::path DefaultDataFolder() {
    // By the XDG rules, a relative path counts as none.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::filesystem::path base =
        dataHome && *dataHome == '/' ? dataHome : HomeFolder() / ".local/share";
    return base / Device::kAppId;
}

std::filesystem::path AssetFolder() {
    // The link names the program itself, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

} // namespace tarnvale
