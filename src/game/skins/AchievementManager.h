#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/skins/Achievement.h"

namespace frelm {

// The run-long keeper of the achievements' counters. Every report checks the achievements that listen to its key.
class AchievementManager : public Component {
public:
    static inline Handle<AchievementManager> Instance;

    void OnCreate() override;
    void LateUpdate() override;

    void SetPersistentData(AchievementKeys key, int newData);
    void SetBestPersistentData(AchievementKeys key, int data);
    void IncrementPersistentData(AchievementKeys key, int increment);
    void DeletePersistentData(AchievementKeys key);
    virtual int GetPersistentInt(AchievementKeys key) const;
    virtual void SetPersistentInt(AchievementKeys key, int data);
    // Has the preferences saved at the end of this frame.
    void SetDirty() { _isDirty = true; }

    // Values that are not stored, and that hide the stored ones from GetData.
    void SetTemporaryData(AchievementKeys key, int newData);
    void IncrementTemporaryData(AchievementKeys key, int increment);
    void DeleteTemporaryData(AchievementKeys key) { _temporaryDataStore.erase(key); }
    void ResetTemporaryData() { _temporaryDataStore.clear(); }
    const std::map<AchievementKeys, int>& TemporaryDataStore() const { return _temporaryDataStore; }

    int GetData(AchievementKeys key) const;

    void StartListening(AchievementKeys key, Achievement& listener);
    void StopListening(AchievementKeys key, const Achievement& listener);
    void TriggerEvent(AchievementKeys key);

    // Null for a skin that no achievement unlocks.
    Achievement* GetAchievementForSkin(const std::string& skinId) const;

private:
    std::vector<Handle<Achievement>> _achievements;
    std::map<AchievementKeys, std::vector<Handle<Achievement>>> _eventDictionary;
    std::map<AchievementKeys, int> _temporaryDataStore;
    bool _isDirty = false;
};

}  // namespace frelm
