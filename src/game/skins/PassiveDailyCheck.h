#pragma once

#include "engine/scene/Component.h"

namespace frelm {

// Counts the player's returns to the game after more than a day away.
class PassiveDailyCheck : public Component {
public:
    static constexpr const char* PLAYER_PREFS_LAST_CONNECTION = "LastConnection";

    static void CheckDailyReward();

    void OnFirstFrame() override;

private:
    static void StoreNow();
    Routine CheckOnceAchievementsListen();
};

}  // namespace frelm
