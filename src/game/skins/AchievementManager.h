#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace frelm {

class Achievement;

enum class AchievementKeys {
    AllTimeScore,
    GameScore,
    ConsecutiveDays,
    GamePlayed,
    PlayedSkins,
    UnlockedSkins,
    Kill,
    PacificScore,
    Kingslayer,
    Revive,
    SecondsOutsideZone,
    Multikill,
    AllTimeKill,
    CheckOnHome,
    UnlockPlanet,
    UnlockSatellite
};

// In the order of the keys; each is also the name of the key's preference.
const std::vector<std::string_view>& AchievementKeyNames();
std::string Name(AchievementKeys key);

// Keeps the counters that the game reports, and has the achievements on and below its object check them.
class AchievementManager : public Component {
public:
    static inline Handle<AchievementManager> Instance;

    // Each of these has the key's listeners check themselves, whether or not the value changed.
    void SetPersistentData(AchievementKeys key, int newData);
    void SetBestPersistentData(AchievementKeys key, int data);
    void IncrementPersistentData(AchievementKeys key, int increment);
    void SetTemporaryData(AchievementKeys key, int newData);
    void IncrementTemporaryData(AchievementKeys key, int increment);
    void TriggerEvent(AchievementKeys key);

    // A temporary value hides the stored one.
    int GetData(AchievementKeys key) const;
    const std::map<AchievementKeys, int>& TemporaryDataStore() const { return _temporaryDataStore; }
    static int GetPersistentInt(AchievementKeys key);
    static void SetPersistentInt(AchievementKeys key, int data);
    static void DeletePersistentData(AchievementKeys key);
    void DeleteTemporaryData(AchievementKeys key) { _temporaryDataStore.erase(key); }
    void ResetTemporaryData() { _temporaryDataStore.clear(); }
    // Has the preferences saved, once, at the end of the frame.
    static void SetDirty();

    void StartListening(AchievementKeys key, Achievement& listener) { _eventDictionary[key].push_back(&listener); }
    void StopListening(AchievementKeys key, Achievement& listener) { std::erase(_eventDictionary[key], &listener); }
    const std::vector<Achievement*>& Achievements() const { return _achievements; }
    Achievement* GetAchievementForSkin(const std::string& skinId) const;

    void OnCreate() override;

private:
    std::vector<Achievement*> _achievements;
    std::map<AchievementKeys, std::vector<Achievement*>> _eventDictionary;
    std::map<AchievementKeys, int> _temporaryDataStore;
};

}  // namespace frelm
