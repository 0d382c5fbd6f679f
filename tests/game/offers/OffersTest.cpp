/*
 * Runs the offer objects on the simulated SDK, without a match: interstitials and their coin
 * reward, the no-ads popup and its schedule, and the gate that holds back games while the device
 * is offline. Boot starts the engine with a JSON configuration, builds the offers and steps twice,
 * and the other helpers build on it. Outcomes are gathered in the fixture, where results takes the
 * answers to ShowAd in order and starts counts the games let through. Restart begins a new session
 * but keeps the stored preferences, which the schedule and premium tests depend on.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/Clock.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "game/offers/NoAdsData.h"
#include "game/offers/NoAdsPopup.h"
#include "game/offers/PlaneModeController.h"
#include "game/offers/PurchaseManager.h"
#include "game/offers/RewardedIS.h"
#include "scenes/offers/Offers.h"
#include "support/SdkTest.h"

namespace frelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Widgets::IsShown;
using Widgets::Tap;

class Offers : public SdkTest {
protected:
    void Boot(const std::string& configuration = "{}") {
        Start(configuration);
        BuildOffers();
        Run::Step(2);
    }

    // Interstitials are allowed from the start, and then never again.
    void BootWithRewardedAds(const std::string& moreFields = {}) {
        // The extra fields land inside the inner object, so a non-empty moreFields has to begin
        // with a comma.
        Boot(R"({"RewardedISConfig": {"IsEnabled": true, "RewardValue": 40)" + moreFields + "}}");
        Tamblor::SetInterstitialAdsDisplayConditions(0, 1000, 0, 0, 0, 0, 0);
    }

    void ShowAd() {
        _rewardedIs->ShowAd([this](bool shown) { results.push_back(shown); }, "test");
    }

    // Whether the no-ads popup opens by itself in a new session.
    bool OpensInNextSession(const std::string& schedule, const std::string& time = "2031-04-17T23:50:00Z") {
        // The clock is set after the restart and before Boot, so the whole new session runs at the
        // given time. The preferences carry over, which is how the session count and the last date
        // reach the next call.
        Restart();
        Clock::Set(*Clock::Parse(time));
        Boot(R"({"NoAdsConfig": {"IsEnabled": true, "ShowPopupOnStart": true)" + schedule + "}}");
        popup->ShowPopupOnSessionStart();
        return IsShown("noAds.title");
    }

    void TryStart() {
        // Reports the game to the SDK as well as counting it, because the gate treats the first
        // game differently from later ones.
        PlaneModeController::TryStartGame([this] {
            ++starts;
            Tamblor::OnGameStarted("1");
        });
    }

    void BootOfflineAfterAGame(const std::string& configuration = "{}") {
        Boot(configuration);
        Device::PretendOnline(false);
        TryStart();
        // Sets the count back to zero, so that a test counts just the games after this first one,
        // which goes through even offline.
        EXPECT_EQ(std::exchange(starts, 0), 1);
    }

    Injected<NoAdsPopup> popup;
    std::vector<bool> results;
    int starts = 0;

private:
    Injected<RewardedIS> _rewardedIs;
};

TEST_F(Offers, OneContainerServesTheRun) {
    Boot();
    // Building twice must not give a second popup or count a second session.
    BuildOffers();
    EXPECT_EQ(&Remote(), InjectionContainer::Resolve<RemoteConfigsLoader>());
    EXPECT_EQ(Scenes::FindAll<NoAdsPopup>().size(), 1);
    EXPECT_EQ(Preferences::GetInt("sessionCount"), 1);
    EXPECT_THAT(WidgetsOnScreen(), IsEmpty());
}

TEST_F(Offers, ByDefaultAnInterstitialIsPlainAndUnpaid) {
    Boot();
    // Asked right after the start, the request is turned down with false. The same request after
    // the wait shows an advertisement and answers true.
    ShowAd();
    Wait(30);
    ShowAd();
    WatchAd();
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_EQ(Preferences::GetInt("COINS"), 0);
}

TEST_F(Offers, ARewardedInterstitialIsAnnouncedAndPaidOnce) {
    BootWithRewardedAds();
    ShowAd();
    Wait(1.9);
    EXPECT_EQ(Widgets::TextOf("rewardedAd.value"), "40");
    EXPECT_FALSE(IsShown("ad.title"));
    // A request made while the first is still being announced is refused at once, so its false
    // arrives before the first one's true.
    ShowAd();
    EXPECT_THAT(results, ElementsAre(false)) << "the second request";

    WatchAd();
    ShowAd();
    EXPECT_THAT(results, ElementsAre(false, true, true)) << "with nothing to show, the answer is true at once";
    EXPECT_FALSE(IsShown("rewardedAd.value"));
    // Still 40 after three requests: the refused one and the one with nothing to show pay nothing.
    EXPECT_EQ(Preferences::GetInt("COINS"), 40);
}

TEST_F(Offers, APremiumPlayerIsPaidOnlyWhenTheRecordSaysSo) {
    for (const bool displayed : {false, true}) {
        Restart();
        // fmt writes a bool as true or false, which is also valid JSON.
        BootWithRewardedAds(fmt::format(R"(, "IsDisplayedForNoAds": {})", displayed));
        Tamblor::EnablePremium();
        ShowAd();
        Wait(2);
        // The answer and the payment go opposite ways. With the field false the answer is true and
        // no coins come; with it true the answer is false and 40 coins are paid.
        EXPECT_THAT(std::exchange(results, {}), ElementsAre(!displayed));
        EXPECT_EQ(Preferences::GetInt("COINS"), displayed ? 40 : 0);
    }
}

TEST_F(Offers, ThePopupOpensByItselfOnItsSessions) {
    const std::pair<const char*, const char*> schedules[] = {
        {"", "-x------"},
        {R"(, "UseSessionInterval": true, "ShowPopupSessionInterval": 3)", "-x--x--x"},
    };
    for (const auto& [schedule, expected] : schedules) {
        // Each schedule has to begin at session 1, so the count left by the previous one is wiped.
        Preferences::DeleteAll();
        std::string opened;
        // The position in the string is the session number. By default the popup opens in session
        // 2 alone; with an interval of 3 it opens in sessions 2, 5 and 8.
        for (int session = 1; session <= 8; ++session) opened += OpensInNextSession(schedule) ? 'x' : '-';
        EXPECT_EQ(opened, expected);
    }
}

TEST_F(Offers, ThePopupsIntervalIsInCalendarDaysAndABadDateCountsAsNone) {
    const std::string daily = R"(, "UseDaysInterval": true, "StartShowingFromSessionNumber": 0)";
    EXPECT_TRUE(OpensInNextSession(daily, "2031-04-17T23:50:00Z"));
    EXPECT_EQ(Preferences::GetString(NoAdsData::DateSaveKey), "640698330000000000");
    EXPECT_FALSE(OpensInNextSession(daily, "2031-04-17T23:59:00Z"));
    // Eleven minutes after the first showing, but past midnight, so it counts as the next day.
    EXPECT_TRUE(OpensInNextSession(daily, "2031-04-18T00:01:00Z"));
    // A word, a number with a letter behind it, and a number too large for 64 bits. Each must be
    // taken as no date, which lets the popup open.
    for (const char* bad : {"yesterday", "940698330000000000x", "99999999999999999999"}) {
        Preferences::SetString(NoAdsData::DateSaveKey, bad);
        EXPECT_TRUE(OpensInNextSession(daily)) << bad;
    }
}

TEST_F(Offers, ThePopupSellsNoAdsAndStaysOpen) {
    Boot(R"({"NoAdsConfig": {"IsEnabled": true}})");
    popup->ShowPopup();
    Wait(0.5);
    EXPECT_EQ(Widgets::TextOf("noAds.buy"), "$2.99");
    Tap("noAds.buy");
    Tap("store.cancel");
    Tap("noAds.close");
    EXPECT_TRUE(IsShown("banner.title"));

    popup->ShowPopup();
    Wait(0.5);
    // The banner is hidden while the popup is open and returns when it closes, unless no-ads has
    // been bought.
    EXPECT_FALSE(IsShown("banner.title"));
    Tap("noAds.buy");
    Tap("store.confirm");
    EXPECT_TRUE(Tamblor::IsPremium() && IsShown("noAds.thanks"));
    Tap("noAds.close");
    EXPECT_THAT(WidgetsOnScreen(), IsEmpty());
    EXPECT_THAT(log.Problems(), IsEmpty());
}

TEST_F(Offers, TheGateHoldsTheSecondGameOfflineUntilARetrySucceeds) {
    BootOfflineAfterAGame();
    // Both attempts are held rather than dropped, and the successful retry below starts the two of
    // them.
    TryStart();
    TryStart();
    Wait(0.5);
    EXPECT_FALSE(IsShown("offline.noAds"));

    // A reference to the live position, so that it follows the shaking button; the next line
    // copies the place of rest.
    const Vec2& button = PlaneModeController::Instance->references.popupTryAgainButton->Box().position;
    const Vec2 rest = button;
    Tap("offline.retry");
    EXPECT_FLOAT_EQ(button.x - rest.x, 40);
    Wait(0.1);
    // Tapped again in the middle of the shake. If the shifted position were taken as the new place
    // of rest, the button would not come back to where it began.
    Tap("offline.retry");
    Wait(0.5);
    EXPECT_EQ(button, rest);
    EXPECT_EQ(starts, 0);

    Device::PretendOnline(true);
    Tap("offline.retry");
    EXPECT_EQ(starts, 2);
    EXPECT_FALSE(IsShown("offline.title"));
}

TEST_F(Offers, TheGateLetsGamesThroughBeforeTheSdkIsUpAndWhenSwitchedOff) {
    Start(R"({"PlaneModeConfig": {"PlaneModeEnabled": false}})");
    // Boot is avoided because its two steps would already have run before the first attempt.
    BuildOffers();
    Device::PretendOnline(false);
    for (int frame = 0; frame < 4; ++frame) {
        TryStart();
        Run::Step();
    }
    EXPECT_EQ(starts, 4);
}

TEST_F(Offers, BuyingNoAdsStartsTheWaitingGameAndRemovesTheGateForGood) {
    BootOfflineAfterAGame();
    TryStart();
    PurchaseManager::Instance->BuyNoAds();
    Tap("store.confirm");
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(PlaneModeController::Instance);

    Restart();
    Boot();
    EXPECT_FALSE(PlaneModeController::Instance);
    // Carries no expectation of its own: the restore just has to get by without a gate.
    Tamblor::RestorePurchases();
}

TEST_F(Offers, TheWatchTakesTwoChecksToNoticeALostConnection) {
    std::string heard;
    BootOfflineAfterAGame(R"({"PlaneModeConfig": {"ShowNoAdsButton": false}})");
    PlaneModeController::RegisterToInGameDisconnection([&heard] { heard += '-'; }, [&heard] { heard += '+'; });
    Wait(2.9);
    EXPECT_EQ(heard, "");
    Wait(5);
    EXPECT_TRUE(IsShown("offline.title"));

    Device::PretendOnline(true);
    Wait(1);
    EXPECT_FALSE(IsShown("offline.title"));
    // The callbacks hold a reference to the local heard, so they have to be removed before the
    // test returns. The ten that follow show that a new loss is no longer reported.
    PlaneModeController::UnregisterFromInGameDisconnection();
    Device::PretendOnline(false);
    Wait(10);
    EXPECT_EQ(heard, "-+");
}

}  // namespace
}  // namespace frelm
