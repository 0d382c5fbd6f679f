#pragma once

#include <string>

// The player's stored choices and stars. Skins and shapes go by their catalogue ids, and are empty until chosen.
namespace frelm::Save {

inline constexpr const char* CoinsKey = "COINS";
inline constexpr int StartingCoins = 75;

inline constexpr const char* starsPref = "StarsPref";
inline constexpr const char* starsLastSessionPref = "starsLastSessionPref";
inline constexpr const char* skinPref = "SkinPref";
inline constexpr const char* defaultSkin = "DefaultSkin";
inline constexpr const char* shapePref = "ShapePref";
inline constexpr const char* worldSkinPref = "WorldSkinPref";

int GetLastSessionStars();
void SetLastSessionStars(int stars);
std::string GetLastUsedSkin();
void SetLastUsedSkin(const std::string& skinID);
std::string GetDefaultSkin();
void SetDefaultSkin(const std::string& skinID);
std::string GetLastUsedWorldSkin();
void SetLastUsedWorldSkin(const std::string& skinID);
std::string GetLastUsedZone();
void SetLastUsedZone(const std::string& skinID);

// The balance of stars that unlocks planets. It stops growing once all are unlocked.
int GetStars();
void SetStars(int stars);
void AddStars(int stars);
void RemoveStars(int stars);
bool CheckUnlockPlanet(int planetPrice);
void UnlockPlanet(int planetPrice);

}  // namespace frelm::Save
