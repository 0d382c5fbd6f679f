/*
 * Plays matches step by step to pin down the advertisement break that three kills bring on. Begin
 * starts a match without bots and picks the full-screen or the sliding form, Kill raises enemy
 * kills and lets half a second pass, and the tests then read the screen by widget name. The
 * full-screen break stops the game clock and must leave the time scale at 1 when it ends, while
 * the sliding panel lets time run.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "game/offers/AdBreakFSWindow.h"
#include "sdk/Tamblor.h"
#include "support/GameTest.h"

namespace frelm {
namespace {

constexpr int Second = 60;

class AdBreakTest : public GameTest {
protected:
    // EXPECT, because the fatal ASSERT macros return from their function and cannot be used in a
    // destructor.
    ~AdBreakTest() override { EXPECT_THAT(log.Problems(), testing::IsEmpty()); }

    // Alone on the planet, with interstitials always allowed.
    void Begin(bool fullScreen = true) {
        Start(R"({"DifficultyConfig": {"BotCount": 0}, "FreeSkinConfig": {"IsEnabled": false}})");
        Remote().AdBreakConfig.UseFSApproach = fullScreen;
        StartMatch();
        Tamblor::SetInterstitialAdsDisplayConditions(0, 0, 0, 0, 0, 0, 0);
    }

    void Kill(int kills) {
        for (int i = 0; i < kills; ++i) GameManager::Instance->OnEnemyKilled.Raise();
        Step(Second / 2);
    }

    // Needs a scene that holds the window, since front() of an empty result is undefined.
    static AdBreakFSWindow& Window() { return *Scenes::FindAll<AdBreakFSWindow>().front(); }
};

TEST_F(AdBreakTest, TheFullScreenBreakStopsTimePaysInFeverAndComesOnceAMatch) {
    Begin();
    Kill(2);
    EXPECT_FALSE(IsShown("adBreak.title"));
    Kill(1);
    const double stoppedAt = Time::Now();
    Step(4 * Second);
    EXPECT_FALSE(IsShown("ad.title"));
    WatchAd();
    Wait("adBreak.reward");
    EXPECT_EQ(Time::Now(), stoppedAt);

    Tap("adBreak.reward");
    EXPECT_TRUE(Player().Fever());
    Kill(6);
    EXPECT_FALSE(IsShown("adBreak.title"));
    EXPECT_EQ(Time::EffectiveScale(), 1);
}

TEST_F(AdBreakTest, KillsAreCountedWhileNothingCanBeShownAndAFailedAdEarnsNothing) {
    Begin();
    Play("offline on");
    // Three kills are enough for a break. If the count were lost offline, the single kill
    // afterwards could not open one.
    Kill(3);
    EXPECT_FALSE(IsShown("adBreak.title"));
    Play("offline off");
    Kill(1);
    EXPECT_TRUE(IsShown("adBreak.title"));

    Play("offline on");
    Step(6 * Second);
    EXPECT_FALSE(IsShown("adBreak.title") || IsShown("adBreak.reward"));
    EXPECT_EQ(Time::EffectiveScale(), 1);
}

TEST_F(AdBreakTest, TheFillWaitsForAPurchaseEvenAfterADoubleTapAndGoesOnWhenItIsCancelled) {
    Begin();
    Kill(3);
    Tap("adBreak.noAds");
    // A second press while the first purchase is still unanswered, sent straight to the handler.
    Window().HandleNoAdsClicked();
    Step(10 * Second);
    EXPECT_FALSE(IsShown("ad.title"));

    Tap("store.cancel");
    Step(5 * Second);
    EXPECT_TRUE(IsShown("ad.title"));
}

TEST_F(AdBreakTest, BuyingNoAdsGivesTheRewardWithoutTheAdvertisement) {
    Begin();
    Kill(3);
    Tap("adBreak.noAds");
    Tap("store.confirm");
    Step(6 * Second);
    EXPECT_FALSE(IsShown("ad.title") || IsShown("banner.title"));
    Tap("adBreak.reward");
    EXPECT_TRUE(Player().Fever());
}

TEST_F(AdBreakTest, GameOverEndsTheBreakAtAnyStage) {
    enum class Stage { Fade, Fill, Reward };
    for (const Stage stage : {Stage::Fade, Stage::Fill, Stage::Reward}) {
        SCOPED_TRACE(static_cast<int>(stage));
        Begin();
        // Raised without Kill, whose 30 steps would overshoot the Fade stage, looked at here after
        // 2.
        for (int i = 0; i < 3; ++i) GameManager::Instance->OnEnemyKilled.Raise();
        Step(stage == Stage::Fade ? 2 : Second);
        if (stage == Stage::Reward) {
            WatchAd();
            Wait("adBreak.reward");
        }
        GameManager::Instance->GameOver();
        Step(Second / 2);
        EXPECT_FALSE(IsShown("adBreak.title") || IsShown("adBreak.reward"));
        EXPECT_EQ(Time::EffectiveScale(), 1);
        // Long enough for a fill left running to reach its advertisement.
        Step(6 * Second);
        EXPECT_FALSE(IsShown("ad.title"));
    }
}

TEST_F(AdBreakTest, TheSlidingPanelCountsDownWhileTheMatchRunsAndComesAgain) {
    Begin(false);
    for (int round = 0; round < 2; ++round) {
        Kill(3);
        // Kill has already used half a second, so a five-second count that rounds up shows 5 with
        // 4.5 left, and 1 with 0.5 left four seconds later.
        EXPECT_EQ(TextOf("adBreak.countdown"), "AD IN 5");
        Step(4 * Second);
        EXPECT_EQ(TextOf("adBreak.countdown"), "AD IN 1");
        EXPECT_EQ(Time::EffectiveScale(), 1);
        WatchAd();
        Tap("adBreak.reward");
    }
}

TEST_F(AdBreakTest, TheRewardRevivesAPlayerWhoDiedAsTheBreakBegan) {
    Begin();
    // No step lies between the kills and the death, so the break has had no frame to itself.
    for (int i = 0; i < 3; ++i) GameManager::Instance->OnEnemyKilled.Raise();
    GameManager::Instance->KillPlayerInstant(Player(), Player(), "test");
    Tap("adBreak.noAds");
    Tap("store.confirm");
    Tap("adBreak.reward");
    Step(8 * Second);
    EXPECT_FALSE(Player().Dead() || GameManager::Instance->IsDecided() || IsShown("revive.accept"));
}

TEST_F(AdBreakTest, AWindowThatIsGoneHearsOfNoPurchase) {
    Begin();
    Scenes::Load("Home");
    Play("press noAds.bar; press store.confirm");
    EXPECT_TRUE(Tamblor::IsPremium());
}

}  // namespace
}  // namespace frelm
