/*
 * Plays out the ways a contestant can die: a cut trail, being enclosed, crossing its own trail,
 * and a kill forced through the game manager. The helpers steer walkers frame by frame into these
 * situations, and the tests then compare score, kills, coins and the zones left in the world.
 * Territory exists twice, as flat zones on the character's twin and as bodies on the planet, and
 * several tests check that the two agree. The player's death leads on to the revive offer and the
 * end screen, where the outcome must no longer change.
 */
#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/match/MatchFixture.h"
#include "game/match/PickUps.h"
#include "game/planet/PlanetManager.h"
#include "game/world/Zone3D.h"

namespace frelm {
namespace {

// Starts with a comma because Begin appends it behind its own records.
constexpr const char* NoTakeOver = R"(, "TakeEnemyZoneConfig": {"isEnabled": false})";
constexpr Vec2 North{0, 1};
constexpr Vec2 South{0, -1};
constexpr Vec2 East{1, 0};
constexpr Vec2 West{-1, 0};

class KillTest : public MatchFixture {
protected:
    // A bot south of the player that has walked east out of its territory.
    Handle<Character> AddBotWithTrail() {
        auto bot = AddBot(Near(0, -0.2f));
        Walk(bot, East, 130);
        return bot;
    }

    // The player walks out, and a bot cuts its trail.
    Handle<Character> LetABotKillThePlayer() {
        // The bot starts beside the line that the player then walks, and cuts it at the middle.
        // The last 30 frames let the death take effect at normal wipe speed.
        auto bot = AddBot(Near(0.12f, -0.12f));
        Walk(player, South, 130);
        CutTrail(bot, player);
        Step(30);
        return bot;
    }

    // Out, and round across its own trail.
    void WalkAKnot(const Handle<Character>& walker) {
        // The westward leg is twice as long as the eastward one, so about halfway it meets the
        // first leg, roughly 90 of its 130 frames out.
        Walk(walker, South, 130);
        Walk(walker, East, 30);
        Walk(walker, North, 40);
        Walk(walker, West, 60);
        Step(30);
    }

    static std::size_t ZonesInTheWorld() { return Scenes::FindAll<FlatZone>().size(); }
};

TEST_F(KillTest, CuttingABotsTrailTakesItsTerritoryOverAndPaysAtOnce) {
    Begin();
    const auto bot = AddBotWithTrail();
    // Score and home are noted now because the bot is gone by the time they are compared.
    const float both = player->Score() + bot->Score();
    const Vec2 itsHome = bot->StartPosition() * FlatSize;
    CutTrail(player, bot);
    Step(60);

    EXPECT_FALSE(bot);
    EXPECT_EQ(player->KillsCounter(), 1);
    EXPECT_GT(player->Score(), both);
    // A distance of 0 means that the bot's old start lies inside the player's territory.
    EXPECT_EQ(Region(TwinOf(player).Shapes()).DistanceTo(itsHome), 0);
    // A fresh save holds 75 coins. The reward goes straight to that purse, so no coins lie about.
    EXPECT_GT(Coins(), 75);
    EXPECT_TRUE(Scenes::FindAll<Coin>().empty());
    // Equal counts show that no zone of the bot is left over, neither on the flat map nor on the
    // planet.
    EXPECT_EQ(ZonesInTheWorld(), TwinOf(player).Zones().size());
    EXPECT_EQ(Scenes::FindAll<Zone3D>().size(), TwinOf(player).Zones().size());
}

TEST_F(KillTest, WithoutTakeOverABotBurnsDownAndLeavesCoinsAndFreeGround) {
    Begin(NoTakeOver);
    const auto bot = AddBotWithTrail();
    const Vec2 itsHome = bot->StartPosition();
    const float before = player->Score();
    CutTrail(player, bot);
    Step(30);

    EXPECT_FALSE(bot);
    EXPECT_EQ(player->Score(), before);
    EXPECT_GT(Scenes::FindAll<Coin>().size(), 5U);
    EXPECT_TRUE(AddBot(itsHome));
}

TEST_F(KillTest, AnEnclosedBotGoesWithItsZones) {
    Begin();
    const auto bot = AddBot(Near(0, -0.12f));
    const Vec3 home = player->Object().Position();
    // The corners go west, far south and east round the bot, whose start lies at -0.12 between
    // -0.1 and -0.22. Nothing is captured until the walk home closes the loop, hence the check
    // before it.
    for (const Vec2 corner : {Near(-0.1f, -0.1f), Near(0, -0.22f), Near(0.1f, -0.1f)})
        WalkTo(player, PlanetManager::Instance->actualPlanetObject->SampleSurface(corner)->worldPosition3D);
    EXPECT_TRUE(bot);
    WalkTo(player, home);
    Step(120);

    EXPECT_FALSE(bot);
    EXPECT_EQ(player->KillsCounter(), 1);
    EXPECT_EQ(ZonesInTheWorld(), 1U);
    EXPECT_EQ(Scenes::FindAll<Zone3D>().size(), 1U);
}

TEST_F(KillTest, ABotWhosePlaceIsTakenStartsOnFreeGroundElsewhere) {
    Begin();
    const auto bot = AddBot(player->StartPosition());
    ASSERT_TRUE(bot);
    EXPECT_NE(bot->StartPosition(), player->StartPosition());
    EXPECT_FALSE(TwinOf(player).Overlaps(Region(TwinOf(bot).Shapes())));
    EXPECT_TRUE(TwinOf(bot).Zones().front()->IsPointInside(bot->StartPosition() * FlatSize));
    EXPECT_EQ(SpawnManager::Instance->Players.size(), 2U);
    // Coins on the ground would mean that somebody died while the bot was being placed.
    EXPECT_TRUE(Scenes::FindAll<Coin>().empty());
}

TEST_F(KillTest, CrossingOnesOwnTrailOnlyShortensIt) {
    Begin();
    WalkAKnot(player);
    EXPECT_FALSE(player->Dead());
    // The square walked after the crossing point has to go from both the 3D trail and the flat
    // outline.
    EXPECT_LT(player->Trail3D()->PointAndRotations().size(), 70U);
    EXPECT_LT(Outline::Joined(TwinOf(player).PointsLists()).size(), 50U);
}

TEST_F(KillTest, WithoutThatMercyItKillsBotAndPlayerAlikeAndCountsForNoOne) {
    Begin(R"(, "PellomirsConfigs": {"Antiscuicide": false})");
    const auto bot = AddBot({0.5f, 0.4f});
    WalkAKnot(bot);
    EXPECT_FALSE(bot);
    WalkAKnot(player);
    EXPECT_TRUE(player->Dead());
    // Counters start at zero and only go up, so a sum of zero means that neither was credited with
    // its own death.
    EXPECT_EQ(player->KillsCounter() + bot->KillsCounter(), 0);
}

TEST_F(KillTest, WithoutTakeOverATrailInFeverKillsWhoeverTouchesIt) {
    Begin(NoTakeOver);
    // Sixty seconds outlast the walk out and the bot's approach, which WalkTo limits to 25
    // seconds.
    player->StartFever(60);
    EXPECT_FALSE(LetABotKillThePlayer());
    EXPECT_FALSE(player->Dead());
    EXPECT_EQ(player->KillsCounter(), 1);
}

TEST_F(KillTest, GettingHomeBeforeTheWipeCallsTheDeathOffButCapturesNothing) {
    Begin();
    // Slows the wipe along the trail so that the player can be home before it arrives.
    Remote().DifficultyConfig.KillTrailSpeed = 0.5f;
    const Vec3 home = player->Object().Position();
    const float before = player->Score();
    LetABotKillThePlayer();
    Walk(player, West, 30);
    WalkTo(player, home);
    // Ten seconds are waited out so that a death merely delayed would still show.
    Step(600);
    EXPECT_FALSE(player->Dead());
    EXPECT_EQ(player->Score(), before);
}

TEST_F(KillTest, TheDeadTouchNothing) {
    Begin();
    const auto bot = LetABotKillThePlayer();
    ASSERT_TRUE(player->WaitingForRespawn());
    const Vec3 grave = player->Object().Position();
    // The bot crosses the very spot where the player died, and a coin is dropped there too.
    // Neither may react to the dead player.
    WalkTo(bot, grave);
    Walk(bot, South, 30);
    Conductor().SpawnCoinAt(grave, false);
    Step(80);
    EXPECT_TRUE(bot);
    EXPECT_EQ(Coins(), 75);
}

TEST_F(KillTest, ARevivedPlayerStartsCleanAndUprightAndDiesForGoodTheSecondTime) {
    Begin();
    const auto bot = LetABotKillThePlayer();
    Tap("revive.accept");
    WatchAd();
    Step(60);

    ASSERT_FALSE(player->Dead());
    EXPECT_TRUE(TwinOf(player).InZone());
    EXPECT_FALSE(player->Trail3D());
    EXPECT_TRUE(TwinOf(player).PointsLists().empty());
    // On a planet centred on the origin, up is the direction of the position itself. The limit
    // allows a lean of about 8 degrees.
    EXPECT_GT(Dot(player->Object().Up(), player->Object().Position().Normalized()), 0.99f);
    EXPECT_EQ(Preferences::GetInt("Revive"), 1);

    const Vec3 home = player->Object().Position();
    const float before = player->Score();
    // A fresh loop has to capture ground, which shows that leaving, drawing a trail and closing it
    // work again after the revival.
    Walk(player, North, 70);
    Walk(player, West, 50);
    WalkTo(player, home);
    Step(5);
    EXPECT_GT(player->Score(), before);

    Walk(player, East, 130);
    CutTrail(bot, player);
    Step(60);
    // One revive is the limit here, so the second death goes straight to the game over without an
    // offer.
    EXPECT_FALSE(IsShown("revive.accept"));
    EXPECT_EQ(Conductor().gamePhase, GamePhase::GameOver);
}

TEST_F(KillTest, AnUnansweredOfferEndsTheMatchWithThePlayersGroundOnShow) {
    Begin();
    const float score = player->Score();
    LetABotKillThePlayer();
    Wait("end.collect");
    EXPECT_EQ(player->Score(), score);
    // The planet keeps percent while the character keeps a fraction.
    EXPECT_FLOAT_EQ(PlanetManager::Instance->GetPlanetData().score, score * 100);
    EXPECT_TRUE(std::ranges::any_of(Scenes::FindAll<Zone3D>(), [](const Zone3D* body) {
        return body->Object().GetLayer().Name() == "GameOver Camera";
    }));
}

TEST_F(KillTest, TheOutcomeIsFixedAtTheFirstGameOver) {
    // This setting leaves a stretch between the game over and the end panel, in which later events
    // could still interfere.
    Begin(R"(, "PellomirsConfigs": {"FSBeforeCollect": true})");
    const auto bot = LetABotKillThePlayer();
    Wait("revive.accept");
    Conductor().GameOver();
    const float score = player->Score();
    // The keys, a kill by the player and a second game over all come too late: the player stays
    // dead, the kill is not counted and the match is recorded once.
    Play("key R; key M; step 30");
    Conductor().KillPlayerInstant(*player, *bot, "");
    Conductor().GameOver();
    EXPECT_FALSE(IsShown("revive.accept"));
    EXPECT_TRUE(player->Dead());

    Wait("end.collect");
    EXPECT_EQ(player->Score(), score);
    EXPECT_EQ(player->KillsCounter(), 0);
    EXPECT_EQ(Preferences::GetInt("GamePlayed"), 1);
}

TEST_F(KillTest, AWinnerCannotBeKilledBeforeTheEndScreen) {
    Begin(R"(, "PellomirsConfigs": {"FSBeforeCollect": true})");
    Play("key M");
    Conductor().KillPlayerInstant(*player, *player, "");
    EXPECT_FALSE(player->Dead());
    // The win may raise an unlock popup over the panel, which a plain wait for the collect button
    // would not clear.
    WaitForEndPanel();
    EXPECT_EQ(PlanetManager::Instance->GetPlanetData().score, 100);
}

}  // namespace
}  // namespace frelm
