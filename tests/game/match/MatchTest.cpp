/*
 * Covers the running match: speed, camera, coins, gems, pay, ads and the bots' behaviour.
 * MatchTest works in an empty world, adding still bots and moving them by hand, while CrowdTest
 * lets the normal bots play from a fixed seed and keeps the player at home. Times are counted in
 * frames, sixty to a second, and most limits follow from that. Some tests call Begin several times
 * to compare two settings, and each call starts a new game.
 */
#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/config/Constants.h"
#include "game/match/MatchFixture.h"
#include "game/match/PickUps.h"
#include "game/planet/PlanetManager.h"
#include "sdk/Tamblor.h"
#include "support/FlatFigures.h"

namespace frelm {
namespace {

class MatchTest : public MatchFixture {
protected:
    // Units a second, over a few frames.
    float SpeedOf(const Handle<Character>& walker) {
        // Six frames are a tenth of a second, hence the factor of ten. The walk also moves the
        // walker, which matters to whatever is measured next.
        const Vec3 from = walker->Object().Position();
        Walk(walker, {0, 1}, 6);
        return Distance(from, walker->Object().Position()) * 10;
    }

    // Game seconds until an interstitial is on the screen, or the limit.
    double SecondsToNextAd(double limit) {
        // A result at or above the limit means that no ad came, and that is how the tests for a
        // dead player read it.
        const double from = Time::Now();
        while (!IsShown("ad.close") && Time::Now() - from < limit) Step();
        return Time::Now() - from;
    }

    // Relies on the newest coin being last in the scene's list. If the drop is refused, this
    // returns an older coin.
    static Coin& DropCoin(Vec2 uv) {
        Conductor().SpawnCoinAt2D(uv * FlatSize);
        return *Scenes::FindAll<Coin>().back();
    }
};

TEST_F(MatchTest, SpeedFollowsTheGroundTheFeverAndTheBotsRatio) {
    Begin();
    const float base = Tuning().MoveSpeed;
    // On its own ground the player runs a third faster, and a bot gets 0.8 of that. Sixty frames
    // north take the player outside, to the base speed.
    EXPECT_NEAR(SpeedOf(player), base * 1.33f, 0.1);
    EXPECT_NEAR(SpeedOf(AddBot({0.5f, 0.3f})), base * 1.33f * 0.8f, 0.1);
    Walk(player, {0, 1}, 60);
    EXPECT_NEAR(SpeedOf(player), base, 0.1);
    // The second fever starts at frame 40 and runs to frame 100. At 80 the first would be over, so
    // the speed shows the renewal; at 106 it is over, whereas added durations would last until
    // 120.
    player->StartFever(1);
    Step(40);
    player->StartFever(1);
    Step(40);
    EXPECT_NEAR(SpeedOf(player), base * 1.75f, 0.15);
    Step(20);
    EXPECT_NEAR(SpeedOf(player), base, 0.1);
}

TEST_F(MatchTest, SkillsAtTheirPeakGiveTopSpeedAMagnetAndAnIncome) {
    Begin(
        "",
        R"({"SkinPref": "Unicorn", "SpeedLevel_Unicorn": 100, "MagnetLevel_Unicorn": 100, "EarningLevel_Unicorn": 100})");
    // At the peak the bonus is the speed itself and no factor, as the value also holds on home
    // ground.
    EXPECT_NEAR(SpeedOf(player), Tuning().SpeedBonusMax, 0.15);
    const Handle<Coin> within = DropCoin(Near(0, -0.09f));
    const Handle<Coin> beyond = DropCoin(Near(0, -0.2f));
    const int before = Coins();
    Step(300);
    EXPECT_FALSE(within);
    EXPECT_TRUE(beyond);
    // Five seconds of income plus the one coin within the magnet's reach. The other lies more than
    // twice as far out and must stay.
    EXPECT_NEAR(Coins() - before, 1 + 5 * Tuning().PassiveEarningBonusMax, 1);
}

TEST_F(MatchTest, OverBothPolesTheCameraKeepsThePlayerInViewAndUpIsUp) {
    Begin();
    player->MoveComp().canMove = true;
    Play("stick 0 1; step 30");
    const Camera& camera = *Camera::Main();
    // Starts inside out, with the minimum at 1 and the maximum at 0, so the first point enclosed
    // sets both corners.
    Rect visited{{1, 1}, {0, 0}};
    for (int frame = 0; frame < 1500; ++frame) {
        // Camera and player are noted before the frame, so the limits hold per frame: less than
        // 1.2 units of travel and 1 degree of tilt, with no jump even over a pole.
        const Vec3 eye = camera.Object().Position();
        const Vec3 top = camera.Object().Up();
        const Vec3 was = player->Object().Position();
        Step();
        ASSERT_LT(Distance(eye, camera.Object().Position()), 1.2f) << frame;
        ASSERT_LT(Angle(top, camera.Object().Up()), 1) << frame;
        const Vec2 seen = camera.WorldToScreenPoint(player->Object().Position()).XY();
        ASSERT_LT(Distance(seen, Screen::Size() / 2), Screen::Size().x / 3) << frame;
        // The player's old place is projected with the new camera. With the stick held up, the way
        // from there to the present place must point straight up the screen.
        ASSERT_GT((seen - camera.WorldToScreenPoint(was).XY()).Normalized().y, 0.99f) << frame;
        visited.Enclose(TwinOf(player).ActualPoint->uvcoordinate);
    }
    // The vertical texture coordinate runs from pole to pole, so coming near both 0 and 1 proves
    // that the walk passed over the two of them.
    EXPECT_LT(visited.min.y, 0.03f);
    EXPECT_GT(visited.max.y, 0.97f);
}

TEST_F(MatchTest, ThePlayerTurnsAtOnceAndKeepsItsHeadingWhenLetGo) {
    Begin();
    player->MoveComp().canMove = true;
    const auto heading = [this] {
        // The character's own frame stays put while the container inside it turns, so the heading
        // is the signed angle between the two.
        return SignedAngle(player->Object().Forward(), player->references.playerContainer->Forward(),
                           player->Object().Up());
    };
    Play("stick 1 0; step 3");
    // The turn is gradual but starts in the first frames. Letting go must not stop it short of the
    // 90 degrees asked for.
    EXPECT_GT(heading(), 15);
    Play("release; step 60");
    EXPECT_NEAR(heading(), 90, 1);
}

TEST_F(MatchTest, TheGameOverCameraOpensOnThePlayersTerritory) {
    Begin();
    const Vec3 home = player->Object().Position();
    // Ten seconds of walking separate the player from its territory, so that a camera aimed at the
    // player would fail the check.
    Walk(player, {0, -1}, 600);
    Conductor().GameOver();
    Step(3);
    // Positions serve as directions from the planet's centre, so distance from the surface does
    // not matter.
    EXPECT_LT(Angle(Camera::Main()->Object().Position(), home), 15);
}

TEST_F(MatchTest, ACoinRestsAboveTheGroundAnywhereAndPaysOnceOrNotAtAll) {
    Begin();
    const Handle<Coin> underside = DropCoin({0.3f, 0.05f});
    // A second coin on the same spot is not added: three drops leave two coins.
    DropCoin({0.3f, 0.05f});
    Coin& caught = DropCoin({0.3f, 0.5f});
    Step(2);
    EXPECT_EQ(Scenes::FindAll<Coin>().size(), 2U);
    // The planet's radius is 50, so the coin hovers one unit above the ground, near the pole as
    // well.
    EXPECT_NEAR(underside->Object().Position().Length(), 51, 0.1);

    // Caught as it shrinks away.
    while (caught.Object().LocalScale().x > 0.5f) Step();
    // Two calls in a row may pay only once, and not at once: the purse still holds 75 after 60
    // frames and reaches 76 later. By then the coin left lying has vanished too, without paying.
    caught.Collect(true);
    caught.Collect(true);
    Step(60);
    EXPECT_EQ(Coins(), 75);
    Step(360);
    EXPECT_EQ(Coins(), 76);
    EXPECT_TRUE(Scenes::FindAll<Coin>().empty());
}

TEST_F(MatchTest, BotsPassOverCoinsWhichThePlayerGetsByCapturingTheirGround) {
    Begin();
    const Handle<Coin> elsewhere = DropCoin({0.5f, 0.35f});
    const auto bot = AddBot({0.5f, 0.3f});
    // Brings the bot onto the coin's place. The purse must not change for it.
    WalkTo(bot, elsewhere->Object().Position().Normalized() * 50);

    const Vec3 home = player->Object().Position();
    DropCoin(Near(0, -0.08f));
    // With the start point these corners form a triangle round the coin. It pays only when the
    // walk home closes the loop, so the count is still 75 before that.
    for (const Vec2 corner : {Near(-0.08f, -0.15f), Near(0.08f, -0.15f)})
        WalkTo(player, PlanetManager::Instance->actualPlanetObject->SampleSurface(corner)->worldPosition3D);
    EXPECT_EQ(Coins(), 75);
    WalkTo(player, home);
    Step(70);
    EXPECT_EQ(Coins(), 76);
}

TEST_F(MatchTest, AGemStartsAFeverAndAnUntouchedOneVanishes) {
    Begin();
    GameManager::SpawnFeverBonus();
    const Handle<FeverBonus> gem = Scenes::FindAll<FeverBonus>().back();
    // Two units up and four ahead in the player's own frame, so a short walk forward runs into it.
    gem->Object().SetPosition(player->Object().TransformPoint({0, 2, 4}));
    Walk(player, {0, 1}, 20);
    EXPECT_TRUE(player->Fever());
    EXPECT_FALSE(gem->Object().IsActive());

    for (int second = 0; second < 60; ++second) {
        Step(60);
        // New gems keep coming for a minute, and the limit holds only if those nobody touches go
        // away again.
        ASSERT_LE(Scenes::FindAll<FeverBonus>().size(), 2U);
    }
}

TEST_F(MatchTest, GoingHomePaysOnceHoweverOftenItIsAskedFor) {
    for (const bool tripled : {false, true}) {
        Begin("", R"({"COINS": 10})");
        Play("key M");
        WaitForEndPanel();
        // Noted before any button is pressed, since going home pays the stars out.
        const int stars = Preferences::GetInt("starsLastSessionPref");
        // The first request decides. With 100 stars the purse ends at 110, or at 310 when tripling
        // was asked for first, whatever is pressed afterwards.
        if (tripled) Conductor().BUTTON_CollectX2();
        Conductor().BUTTON_ReturnHome();
        Conductor().BUTTON_ReturnHome();
        Conductor().BUTTON_CollectX2();
        if (tripled) WatchAd();
        Play("until /scene == Home");
        EXPECT_GT(stars, 0);
        EXPECT_EQ(Coins(), 10 + stars * (tripled ? 3 : 1));
    }
}

TEST_F(MatchTest, TheLongestOutingIsKeptInWholeSeconds) {
    Begin();
    // Negative until the player is first seen outside its zone.
    double leftAt = -1;
    for (int frame = 0; frame < 260; ++frame) {
        Walk(player, {0, -1}, 1);
        if (leftAt < 0 && !TwinOf(player).InZone()) leftAt = Time::Now();
    }
    ASSERT_GT(leftAt, 0);
    const double outside = Time::Now() - leftAt;
    // The player is still outside, so the record has to grow during the outing and not only on
    // return. The tolerance leaves room for dropping the fraction.
    EXPECT_NEAR(Preferences::GetInt("SecondsOutsideZone"), outside, 0.75);
}

TEST_F(MatchTest, AnInterstitialComesEveryHalfMinuteButNotToTheDead) {
    Begin(R"(, "cohort": "AutoFS")");
    Tamblor::SetInterstitialAdsDisplayConditions(0, 0, 0, 0, 0, 0, 0);
    SecondsToNextAd(60);
    // Counted from the start of the match, because the opening frames have already passed when the
    // wait begins.
    EXPECT_NEAR(Time::Now() - Conductor().StartTime(), 30, 0.1);
    WatchAd();
    EXPECT_NEAR(SecondsToNextAd(60), 30, 0.1);
    WatchAd();

    const auto bot = AddBot({0.5f, 0.3f});
    Conductor().KillPlayerInstant(*bot, *player, "");
    // Forty seconds without an ad are longer than the usual thirty.
    EXPECT_GE(SecondsToNextAd(40), 40);
}

TEST_F(MatchTest, TheThirdKillBringsAnInterstitialFiveSecondsOnUnlessThePlayerIsDeadByThen) {
    for (const bool dies : {false, true}) {
        Begin(R"(, "PellomirsConfigs": {"FSAt3Kill": true})");
        Tamblor::SetInterstitialAdsDisplayConditions(0, 0, 0, 0, 0, 0, 0);
        Remote().AdBreakConfig.IsEnabled = false;  // it would come with the third kill too
        std::vector<Handle<Character>> bots;
        for (const float u : {0.2f, 0.5f, 0.8f}) bots.push_back(AddBot({u, 0.3f}));
        // A fourth bot is needed to kill the player, as the other three are dead by then.
        const auto survivor = AddBot({0.5f, 0.5f});
        for (const auto& bot : bots) Conductor().KillPlayerInstant(*player, *bot, "");
        if (!dies) {
            EXPECT_NEAR(SecondsToNextAd(10), 5, 0.1);
            continue;
        }
        // The player dies four seconds after the third kill, one before the ad is due. Three more
        // seconds then cover that moment.
        Step(4 * 60);
        Conductor().KillPlayerInstant(*survivor, *player, "");
        EXPECT_GE(SecondsToNextAd(3), 3);
    }
}

// With real bots, and a player that stays at home.
class CrowdTest : public MatchFixture {
protected:
    // Leaves the bot count at its normal value and does not skip the opening, so tests can watch
    // the first bots arrive. The seed makes a run repeatable.
    void BeginCrowd(std::uint64_t seed) {
        Start(R"({"PellomirsConfigs": {"UnlimitedRevives": true}})", "{}", seed);
        StartMatch();
        player = SpawnManager::Instance->MainPlayer;
        player->MoveComp().canMove = false;
    }
};

TEST_F(CrowdTest, BotsGrowAndDieAndNoneSticks) {
    BeginCrowd(2);
    struct Watch {
        float score = 0;
        int idleSeconds = 0;
    };
    std::map<int, Watch> watched;
    int longestIdle = 0;
    float owned = 0;
    for (int second = 0; second < 120; ++second) {
        Step(60);
        owned = 0;
        // Eighteen bots and the player.
        ASSERT_LE(SpawnManager::Instance->Players.size(), 19U);
        for (const auto& bot : SpawnManager::Instance->Players) {
            if (!bot->IA) continue;
            Watch& watch = watched[bot->OwnerId];
            // Stores the new score and compares the old one with it. Scores of 0.02, 0.02 and 0.03
            // in successive seconds give idle counts of 0, 1 and 0.
            watch.idleSeconds = std::exchange(watch.score, bot->Score()) == bot->Score() ? watch.idleSeconds + 1 : 0;
            longestIdle = std::max(longestIdle, watch.idleSeconds);
            owned += bot->Score();
        }
    }
    EXPECT_LT(longestIdle, 40);
    // The sum is cleared every second, so this is what the bots hold at the end: over a quarter of
    // the planet.
    EXPECT_GT(owned, 0.25f);
    // Dead bots stay in the map under their own ids, so it outgrows the living only if others took
    // their places.
    EXPECT_GT(watched.size(), SpawnManager::Instance->Players.size() + 5);
    EXPECT_EQ(log.Problems(), std::vector<std::string>{});
}

// The largest opening shapes reach out half the planet's radius, so now and then one finds no room.
TEST_F(CrowdTest, TheOpeningBotsFindRoomAwayFromThePlayer) {
    constexpr int OpeningBots = 18;
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        BeginCrowd(seed);
        Step(40);
        const Vec3 start = player->Object().Position();
        const float twoSecondsWalk = 2 * Tuning().MoveSpeed * Remote().DifficultyConfig.BotSpeedRatio;
        int born = 0;
        for (const auto& contestant : SpawnManager::Instance->Players)
            EXPECT_EQ(contestant->Object().name, fmt::format("Player {}", contestant->OwnerId - 1));
        for (const auto& bot : SpawnManager::Instance->Players) {
            // Ids start with the player's 1, so the opening bots have 2 to 19 and higher ones
            // belong to later arrivals.
            if (!bot->IA || bot->OwnerId > OpeningBots + 1) continue;
            ++born;
            // The whole outline counts, not just the bot's position: no point of it may lie within
            // two seconds' walk at bot speed.
            for (const PointPtr& point : TwinOf(bot).Zones().front()->ZonePoints())
                ASSERT_GT(Distance(point->worldPosition3D, start), twoSecondsWalk) << seed;
        }
        EXPECT_GE(born, OpeningBots - 2) << seed;
    }
}

// Pressed while most of the opening bots are still to come.
TEST_F(CrowdTest, TheForcedWinTakesEveryBotAndNoMoreCome) {
    BeginCrowd(1);
    // Taken before the key is pressed, without the player, as the win empties the list.
    const int bots = static_cast<int>(SpawnManager::Instance->Players.size()) - 1;
    Play("key M");
    EXPECT_EQ(player->KillsCounter(), bots);
    Step(5 * 60);
    EXPECT_EQ(SpawnManager::Instance->Players.size(), 1U);
    // Checked after five seconds, so bots that were still due would have shown up.
    EXPECT_TRUE(Scenes::FindAll<BotController>().empty());
}

TEST_F(CrowdTest, TheDeadDoNotPileUp) {
    BeginCrowd(1);
    Step(3 * 60 * 60);
    // Three minutes must have brought more than 40 contestants, or the limit on leftovers would
    // prove little.
    EXPECT_GT(SpawnManager::Instance->Players.back()->OwnerId, 40);
    EXPECT_LT(Scenes::LingeringCount(), 60);
}

TEST_F(MatchTest, ABotHuntsThePlayersTrailUnlessItIsInFever) {
    for (const bool fever : {true, false}) {
        Begin(R"(, "PellomirsConfigs": {"Difficult": true})");
        const auto bot = AddBot(Near(0.05f, -0.2f));
        Walk(player, {0, -1}, 300);
        if (fever) player->StartFever(60);
        // AddBot leaves the bot without movement or brain, so both are switched on once the trail
        // lies ready.
        bot->MoveComp().canMove = true;
        bot->Object().Get<BotController>()->SetEnabled(true);
        Step(150);
        EXPECT_EQ(player->Dead(), !fever);
    }
}

// A zone that is gone keeps its last outline, and the bot keeps to that rather than to the ground it owns now.
TEST_F(MatchTest, ABotWhoseHomeIsGoneStillComesBackToItsOutline) {
    Begin();
    const auto bot = AddBot(Near(0.08f, 0));
    BotController& brain = *bot->Object().Get<BotController>();
    brain.SetEnabled(true);
    Step();
    const Handle<FlatZone> home = TwinOf(bot).Zones().front();
    // Noted while the zone still exists, to compare with the destinations chosen after it is gone.
    const PointList outline = home->ZonePoints();
    const Rect box = Outline::Box(outline);
    const Rect elsewhere{{box.max.x + 12, box.min.y}, {box.max.x + 18, box.max.y}};  // beyond a wander's reach
    TwinOf(bot).Adopt(Figures::Block(elsewhere));
    Step();
    ASSERT_FALSE(home);

    // The rest of the plan that it made at home, and the start of the next: out, two wanders and back, then out.
    std::vector<Vec2> destinations;
    for (int frame = 0; frame < 25 * 60 && destinations.size() < 5; ++frame) {
        const Vec2 destination = brain.GetCurrentDestination();
        // Only a change is recorded, so frames spent walking to the same place count once.
        if (destinations.empty() || destinations.back() != destination) destinations.push_back(destination);
        Step();
    }
    ASSERT_EQ(destinations.size(), 5U);
    const auto onOutline = [&outline](Vec2 place) {
        // Exact equality is meant: a destination on the outline is one of its very points.
        return std::ranges::any_of(outline, [place](const PointPtr& point) { return point->worldPosition2D == place; });
    };
    // Five destinations in a row span the four-part plan wherever the recording begins.
    EXPECT_GE(std::ranges::count_if(destinations, onOutline), 2);
    EXPECT_TRUE(std::ranges::none_of(destinations, [&elsewhere](Vec2 place) { return elsewhere.Contains(place); }));
}

}  // namespace
}  // namespace frelm
