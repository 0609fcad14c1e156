/*
 * Each command takes the same path: it is written to the script, run, timed and then checked.
 */
#include "playtest/random/Trace.h"

#include "core/economy/GameManagerNew.h"
#include "engine/time/Time.h"
#include "playtest/Commands.h"

namespace tarnvale {

Trace::Trace(ScriptedPlayer& player, const std::filesystem::path& file, std::function<void()> check)
    : player(player), script(file), check(std::move(check)) {
    script.exceptions(std::ios::failbit | std::ios::badbit);
}

void Trace::Comment(std::string_view text) {
    script << "# " << text << std::endl;
}

void Trace::Run(const std::string& command) {
    // The flush in `std::endl` gets the line out before the command can crash the process.
    script << command << std::endl;
    // Taken beforehand, so a command that starts from another scene adds no time.
    const Ref<GameManagerNew> game = GameManagerNew::Instance;
    const double start = Time::Now();
    if (const Answer answer = RunCommand(player, command); !answer.ok)
        throw std::runtime_error(command + ": " + answer.line);
    if (game)
        secondsPlayed += Time::Now() - start;
    check();
}

} // namespace tarnvale
