#pragma once

namespace tarnvale {

class ScriptedPlayer;

/// The player by whom the game is paced: buys whatever is cheapest, never boosts, and takes only the
/// plain reward of a level or a day.
namespace PlainPlayer {

/// One tap on whatever panel or guide is waiting. False if there is none.
bool AnswerPanel(ScriptedPlayer& player);
/// Answers until nothing has come up for a second.
void ClearScreen(ScriptedPlayer& player);
/// One tap on the cheapest upgrade or station, if there is money for it.
void BuyCheapest(ScriptedPlayer& player);

} // namespace PlainPlayer
} // namespace tarnvale
