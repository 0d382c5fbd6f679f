/*
 * Stores the counters and passes each report on to the achievements listening to that key.
 * Persistent values live in the preferences under the key's name, temporary ones in a map that
 * GetData consults first. A report stores its value before it triggers the event, since the
 * listeners read it back through GetData.
 */
#include "game/skins/AchievementManager.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "game/skins/Achievement.h"

namespace frelm {

const std::vector<std::string_view>& AchievementKeyNames() {
    static const std::vector<std::string_view> names{
        "AllTimeScore", "GameScore",    "ConsecutiveDays", "GamePlayed",     "PlayedSkins",        "UnlockedSkins",
        "Kill",         "PacificScore", "Kingslayer",      "Revive",         "SecondsOutsideZone", "Multikill",
        "AllTimeKill",  "CheckOnHome",  "UnlockPlanet",    "UnlockSatellite"};
    return names;
}

std::string Name(AchievementKeys key) {
    // The enum value is the index into the list, so both must keep the same order; a shifted name
    // would read another counter's preference.
    return std::string(AchievementKeyNames()[static_cast<std::size_t>(key)]);
}

void AchievementManager::OnCreate() {
    // The first manager stays; a later one, such as from a reloaded scene, destroys its own object
    // and registers nothing.
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
    _achievements = Object().GetAllInChildren<Achievement>();
}

void AchievementManager::SetPersistentData(AchievementKeys key, int newData) {
    SetPersistentInt(key, newData);
    TriggerEvent(key);
}

void AchievementManager::SetBestPersistentData(AchievementKeys key, int data) {
    // With 40 stored, a report of 35 changes nothing, yet the listeners are still checked.
    if (data > GetPersistentInt(key)) SetPersistentInt(key, data);
    TriggerEvent(key);
}

void AchievementManager::IncrementPersistentData(AchievementKeys key, int increment) {
    Preferences::AddInt(Name(key), increment);
    SetDirty();
    TriggerEvent(key);
}

void AchievementManager::SetTemporaryData(AchievementKeys key, int newData) {
    _temporaryDataStore[key] = newData;
    TriggerEvent(key);
}

void AchievementManager::IncrementTemporaryData(AchievementKeys key, int increment) {
    // A missing entry starts at 0, not at the stored value: with 10 stored, a first increment of 3
    // makes GetData return 3.
    SetTemporaryData(key, _temporaryDataStore[key] + increment);
}

void AchievementManager::TriggerEvent(AchievementKeys key) {
    // A check may trigger other keys, as adding map entries does not move this list. It must not
    // add or remove listeners of the same key during the loop.
    for (Achievement* listener : _eventDictionary[key]) listener->CheckValidation();
}

int AchievementManager::GetData(AchievementKeys key) const {
    const auto temporary = _temporaryDataStore.find(key);
    return temporary != _temporaryDataStore.end() ? temporary->second : GetPersistentInt(key);
}

int AchievementManager::GetPersistentInt(AchievementKeys key) {
    return Preferences::GetInt(Name(key));
}

void AchievementManager::SetPersistentInt(AchievementKeys key, int data) {
    Preferences::SetInt(Name(key), data);
    SetDirty();
}

// Listeners are not told, and a temporary value for the key stays in force.
void AchievementManager::DeletePersistentData(AchievementKeys key) {
    Preferences::DeleteKey(Name(key));
    SetDirty();
}

void AchievementManager::SetDirty() {
    Preferences::Save();
}

// Returns the first match in the collected list, or null when no achievement unlocks the skin.
Achievement* AchievementManager::GetAchievementForSkin(const std::string& skinId) const {
    const auto found = std::ranges::find(_achievements, skinId, &Achievement::unlockableSkinId);
    return found == _achievements.end() ? nullptr : *found;
}

}  // namespace frelm
