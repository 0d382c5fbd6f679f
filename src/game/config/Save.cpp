/*
 * Keeps the player's choices and stars in the preference store, one key to each value, with no
 * copy in memory. Getters read the store and setters write it. The rules for earning and spending
 * stars sit on top of the same stored balance.
 */
#include "game/config/Save.h"

#include "engine/storage/Preferences.h"
#include "game/planet/PlanetManager.h"

namespace frelm::Save {

int GetLastSessionStars() {
    return Preferences::GetInt(starsLastSessionPref);
}
void SetLastSessionStars(int stars) {
    Preferences::SetInt(starsLastSessionPref, stars);
}
std::string GetLastUsedSkin() {
    return Preferences::GetString(skinPref);
}
void SetLastUsedSkin(const std::string& skinID) {
    Preferences::SetString(skinPref, skinID);
}
std::string GetDefaultSkin() {
    return Preferences::GetString(defaultSkin);
}
void SetDefaultSkin(const std::string& skinID) {
    Preferences::SetString(defaultSkin, skinID);
}
std::string GetLastUsedWorldSkin() {
    return Preferences::GetString(worldSkinPref);
}
void SetLastUsedWorldSkin(const std::string& skinID) {
    Preferences::SetString(worldSkinPref, skinID);
}
std::string GetLastUsedZone() {
    return Preferences::GetString(shapePref);
}
void SetLastUsedZone(const std::string& skinID) {
    Preferences::SetString(shapePref, skinID);
}

int GetStars() {
    return Preferences::GetInt(starsPref);
}
void SetStars(int stars) {
    Preferences::SetInt(starsPref, stars);
}

// Needs PlanetManager::Instance, whose planet list sets the limit: with 12 planets and 12
// unlocked, 0 is added and the balance stays.
void AddStars(int stars) {
    const bool planetsLeft = PlanetsData::GetTotalPlanetUnlocked() < std::ssize(PlanetManager::Instance->planetList);
    Preferences::AddInt(starsPref, planetsLeft ? stars : 0);
}

// Stops at zero: taking 5 from 3 stores 0, not -2.
void RemoveStars(int stars) {
    SetStars(std::max(0, GetStars() - stars));
}
bool CheckUnlockPlanet(int planetPrice) {
    // Widened to 64 bits, so that two large int values cannot overflow in the sum.
    return std::int64_t{GetStars()} + GetLastSessionStars() >= planetPrice;
}
void UnlockPlanet(int planetPrice) {
    SetStars(GetStars() - planetPrice);
}

}  // namespace frelm::Save
