/*
 * Ties a counter to a skin: an achievement registers with the manager for its keys, and each event
 * on one of them leads to CheckValidation. Once the state reaches the objective, Validate stores a
 * preference under the achievement's id and unlocks the skin. From then on that preference
 * decides, even if the counter falls again.
 */
#include "game/skins/Achievement.h"

#include <algorithm>

#include "engine/platform/Clock.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Localization.h"
#include "game/skins/SkinManager.h"

namespace frelm {

void Achievement::OnCreate() {
    // Keys Kill and Revive with objective 5 and skin "fox" give "Kill_Revive_5fox". The validation
    // is stored under this id, so its format must stay stable.
    for (const AchievementKeys key : keysToUse) achievementId += Name(key) + "_";
    if (keysToUse.empty()) achievementId = KindName();
    achievementId += std::to_string(objective) + unlockableSkinId;
}

void Achievement::OnFirstFrame() {
    for (const AchievementKeys key : keysToUse) AchievementManager::Instance->StartListening(key, *this);
}

void Achievement::OnDestroy() {
    if (!AchievementManager::Instance) return;
    // The manager holds plain pointers, so a listener left behind would be called after its
    // destruction.
    for (const AchievementKeys key : keysToUse) AchievementManager::Instance->StopListening(key, *this);
}

bool Achievement::IsValidated() const {
    return Preferences::HasKey(ValidationKey());
}

bool Achievement::IsValid() const {
    // The division drops the remainder: at 10000 per unit, a state of 499999 counts as 49 and
    // misses an objective of 50.
    return IsValidated() || GetRealCurrentState() / StatePerUnit() >= objective;
}

void Achievement::CheckValidation() {
    if (IsValid()) Validate();
}

void Achievement::Validate() {
    if (IsValidated()) return;
    // Stored before OnValidation runs, so a check that the unlocking sets off stops at the guard
    // above.
    Preferences::SetString(ValidationKey(), Clock::FormatDate(Clock::UtcNow()));
    AchievementManager::SetDirty();
    OnValidation();
}

void Achievement::OnValidation() {
    SkinManager::Instance->UnlockSkin(unlockableSkinId);
}

int Achievement::GetProgress() const {
    return IsValid() ? objective : std::max(GetRealCurrentState() / StatePerUnit(), 0);
}

float Achievement::GetPercent() const {
    if (IsValid()) return 1;
    // Divides as floats to keep the part of a unit that GetProgress drops: 125000 of 50 units of
    // 10000 is 0.25. An objective of 0 counts as 1 to avoid dividing by zero.
    return Clamp01(static_cast<float>(GetRealCurrentState()) /
                   static_cast<float>(std::max(objective, 1) * StatePerUnit()));
}

std::string Achievement::GetDescription() const {
    return WithObjective(Localization::Translate(description));
}

std::string Achievement::WithObjective(const std::string& text) const {
    return Replaced(text, "{X}", objective == 0 ? "" : std::to_string(objective));
}

std::string Achievement::Replaced(std::string text, std::string_view mark, std::string_view value) {
    // The search resumes behind the inserted value, so a value that contains the mark is not
    // replaced again. The mark must not be empty, or the loop would not end.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace frelm
