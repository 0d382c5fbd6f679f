#pragma once

#include <fmt/core.h>

#include "game/skins/AchievementManager.h"

namespace frelm {

// Unlocks a skin, once and for all, when its state reaches its objective at a check.
class Achievement : public Component {
public:
    static constexpr std::string_view KEY_ACHIEVEMENT_VALIDATED = "{0}_v";  // with the id

    std::string unlockableSkinId;
    std::string description;  // a phrase's name; {X} in it stands for the objective
    int objective = 0;
    std::vector<AchievementKeys> keysToUse;

    // Changing its keys, objective or skin makes it another achievement.
    const std::string& AchievementId() const { return achievementId; }
    bool IsValidated() const;
    void CheckValidation();
    void Validate();

    int GetCurrentState() const { return IsValidated() ? objective : GetRealCurrentState(); }
    int GetObjective() const { return objective; }
    // What to show: the state in the objective's own units and no more than it, and that as a share, 0..1.
    int GetProgress() const;
    float GetPercent() const;

    virtual int GetRealCurrentState() const { return 1; }
    virtual std::string GetStringCurrentState() const { return std::to_string(GetCurrentState()); }
    virtual std::string GetStringObjective() const { return std::to_string(objective); }
    virtual std::string GetDescription() const;
    virtual bool IsValid() const;
    virtual void OnValidation();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

protected:
    // Stands for the keys in the id of an achievement that has none.
    virtual std::string KindName() const { return "Achievement"; }
    // How much of the state makes one of the objective's units.
    virtual int StatePerUnit() const { return 1; }
    // With the objective in place of {X}; 0 is written as nothing.
    std::string WithObjective(const std::string& text) const;
    static std::string Replaced(std::string text, std::string_view mark, std::string_view value);
    static int Data(AchievementKeys key) { return AchievementManager::Instance->GetData(key); }

private:
    std::string ValidationKey() const { return fmt::format(fmt::runtime(KEY_ACHIEVEMENT_VALIDATED), achievementId); }

    std::string achievementId;
};

}  // namespace frelm
