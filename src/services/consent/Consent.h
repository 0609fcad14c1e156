#pragma once

/// Whether the player has to accept the data-use terms, whichever dialog asks.
namespace tarnvale::Consent {

/// The device is in a region whose law asks for consent.
bool IsInListedRegion();
/// In a listed region, with no acceptance stored. Meanwhile no ad network or analytics service may start.
bool IsOwed();
/// Saves the acceptance at once: the game's first save point is still some seconds off.
void Accept();
void OpenPrivacyLink();

} // namespace tarnvale::Consent
