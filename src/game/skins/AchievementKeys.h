#pragma once

#include <array>
#include <string_view>

namespace frelm {

// The counters that achievements listen to. Each is stored as a preference of its name.
enum class AchievementKeys {
    AllTimeScore,  // the sum of all scores, in ten-thousandths of a planet
    GameScore,     // the best score, in percent
    ConsecutiveDays,
    GamePlayed,
    PlayedSkins,
    UnlockedSkins,
    Kill,  // the most in one match
    PacificScore,
    Kingslayer,
    Revive,
    SecondsOutsideZone,
    Multikill,
    AllTimeKill,
    CheckOnHome,  // set at every home screen, for achievements that no counter feeds
    UnlockPlanet,
    UnlockSatellite,
};

inline constexpr std::array<std::string_view, 16> AchievementKeyNames{
    "AllTimeScore", "GameScore",    "ConsecutiveDays", "GamePlayed",     "PlayedSkins",        "UnlockedSkins",
    "Kill",         "PacificScore", "Kingslayer",      "Revive",         "SecondsOutsideZone", "Multikill",
    "AllTimeKill",  "CheckOnHome",  "UnlockPlanet",    "UnlockSatellite"};

constexpr std::string_view NameOf(AchievementKeys key) {
    return AchievementKeyNames[static_cast<std::size_t>(key)];
}

}  // namespace frelm
