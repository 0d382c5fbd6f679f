/*
 * Compares the time stored by the last check with the present, counts one achievement step when
 * more than a day lies between, and stores the present. Start-up, regained focus and the end of a
 * pause each lead to a check; quitting only stores.
 */
#include "game/skins/PassiveDailyCheck.h"

#include "engine/platform/Clock.h"
#include "engine/scene/Run.h"
#include "engine/storage/Preferences.h"
#include "game/skins/AchievementManager.h"

namespace frelm {

void PassiveDailyCheck::OnFirstFrame() {
    Run::FocusChanged().Subscribe(*this, [](bool focused) {
        if (focused) CheckDailyReward();
    });
    Run::Paused().Subscribe(*this, [](bool paused) {
        if (!paused) CheckDailyReward();
    });
    Run::Quitting().Subscribe(*this, StoreNow);
    StartRoutine(CheckOnceAchievementsListen());
}

Routine PassiveDailyCheck::CheckOnceAchievementsListen() {
    co_await EndOfFrame{};
    co_await EndOfFrame{};
    CheckDailyReward();
}

void PassiveDailyCheck::CheckDailyReward() {
    const auto last = Clock::Parse(Preferences::GetString(PLAYER_PREFS_LAST_CONNECTION));
    if (last && *last + Clock::Day < Clock::UtcNow())
        AchievementManager::Instance->IncrementPersistentData(AchievementKeys::ConsecutiveDays, 1);
    // Stored even when nothing was counted, so checks 20 hours apart keep moving the mark and
    // count nothing.
    StoreNow();
}

void PassiveDailyCheck::StoreNow() {
    Preferences::SetString(PLAYER_PREFS_LAST_CONNECTION, Clock::Format(Clock::UtcNow()));
}

}  // namespace frelm
