#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/skins/AchievementKeys.h"

namespace frelm {

// A goal that unlocks a skin. It is checked whenever one of its keys is reported, and once reached stays reached.
// Changing its keys, objective or skin makes it another achievement to the saved games.
class Achievement : public Component {
public:
    static constexpr std::string_view KEY_ACHIEVEMENT_VALIDATED = "{0}_v";

    std::string unlockableSkinId;
    std::string description;  // a phrase's name; "{X}" in its text stands for the objective
    int objective = 0;
    std::vector<AchievementKeys> keysToUse;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    const std::string& AchievementId() const { return achievementId; }
    // The objective once validated, else the real state.
    virtual int GetCurrentState() const;
    virtual std::string GetStringCurrentState() const;
    virtual int GetRealCurrentState() const { return 1; }
    virtual int GetObjective() const { return objective; }
    virtual std::string GetStringObjective() const;
    virtual std::string GetDescription() const;
    virtual float GetPercent() const;
    virtual bool IsValid() const;
    virtual void OnValidation();
    // What a screen shows beside the objective: the state in the objective's units, and never above it.
    int GetProgress() const;

    bool IsValidated() const;
    void Validate();
    void CheckValidation();

protected:
    // Stands for the keys in the id of an achievement that has none.
    virtual std::string_view KindName() const { return "Achievement"; }
    // How many steps of the state make one of the objective.
    virtual int StatePerUnit() const { return 1; }

    static int Data(AchievementKeys key);
    // With the objective in place of "{X}"; 0 is written as nothing.
    std::string WithObjective(std::string text) const;
    static std::string Replaced(std::string text, std::string_view mark, std::string_view value);

private:
    std::string ValidationKey() const;

    std::string achievementId;
};

}  // namespace frelm
