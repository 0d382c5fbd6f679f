/*
 * Defines a record of on/off switches and the manager that keeps the current one. The manager
 * starts with the initialisers below, subscribes to the SDK on its first frame, and overwrites its
 * record when the callback arrives. Code asks Switches each time, since an answer from before that
 * moment may differ from a later one.
 */
#pragma once

#include "kit/SingletonMB.h"
#include "sdk/RemoteRecord.h"

namespace frelm {

// The game's remote feature switches.
struct PellomirsConfigs {
    static constexpr std::string_view TypeName = "PellomirsConfigs";

    // These initialisers are also what Switches returns without a manager. It keeps them in a
    // constexpr object, so each must be a constant expression.
    bool Antiscuicide = true;
    bool FSAt3Kill = false;
    bool FSAtEachGames = false;
    bool AirPlaneFight = true;
    bool NoBanner = false;
    bool UnlimitedRevives = false;
    bool RewardedBuySkin = false;
    bool RewardedBuyPlanetSkin = false;
    bool RewardedStartBigger = false;
    bool Leaderboard = false;
    bool FSBeforeCollect = false;
    bool PlanetSkin = false;
    bool PlanetSkinAchievement = false;
    bool PlanetSkinBuy = false;
    bool PlanetSkinRandom = false;
    bool PlanetSkinProgression = false;
    bool AchievementWithoutBuy = false;
    // Decides the result of HomeSceneName, which can therefore change when the remote record
    // arrives.
    bool PlanetMap = false;
    bool Difficult = false;
    bool BuySkinWithoutAchievement = false;

    // Each switch needs its own line here, or remote values never reach it. The keys are typed by
    // hand, so the compiler does not notice one that differs from its member.
    void Read(const RemoteItem& item) {
        item.Field("Antiscuicide", Antiscuicide);
        item.Field("FSAt3Kill", FSAt3Kill);
        item.Field("FSAtEachGames", FSAtEachGames);
        item.Field("AirPlaneFight", AirPlaneFight);
        item.Field("NoBanner", NoBanner);
        item.Field("UnlimitedRevives", UnlimitedRevives);
        item.Field("RewardedBuySkin", RewardedBuySkin);
        item.Field("RewardedBuyPlanetSkin", RewardedBuyPlanetSkin);
        item.Field("RewardedStartBigger", RewardedStartBigger);
        item.Field("Leaderboard", Leaderboard);
        item.Field("FSBeforeCollect", FSBeforeCollect);
        item.Field("PlanetSkin", PlanetSkin);
        item.Field("PlanetSkinAchievement", PlanetSkinAchievement);
        item.Field("PlanetSkinBuy", PlanetSkinBuy);
        item.Field("PlanetSkinRandom", PlanetSkinRandom);
        item.Field("PlanetSkinProgression", PlanetSkinProgression);
        item.Field("AchievementWithoutBuy", AchievementWithoutBuy);
        item.Field("PlanetMap", PlanetMap);
        item.Field("Difficult", Difficult);
        item.Field("BuySkinWithoutAchievement", BuySkinWithoutAchievement);
    }

    std::string ToString() const;
};

// Holds the switches for the run: the defaults, until the SDK has initialised.
class PellomirsConfigsManager : public SingletonMB<PellomirsConfigsManager> {
public:
    PellomirsConfigs Configs;

    // Without this a scene change would take the received switches away with the object.
    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnFirstFrame() override;

private:
    void OnRemoteConfigReceived();
};

// The switches as they are now; keep no copy. The defaults where there is no manager.
const PellomirsConfigs& Switches();

// "Home2" when the world map is on, else "Home".
std::string HomeSceneName();

}  // namespace frelm
