/*
 * Runs real matches through the game's singletons and checks the heads-up display, the end and
 * revive panels and the leaderboard by the texts and saved values they leave. A test calls Begin,
 * which starts the game with bots that stand still and waits until they own ground, then forces
 * scores and deaths instead of playing them out. EndAt and GoHome carry it on to the end screen
 * and the home scene, and NextMatch starts over. Saved values live on between the matches of one
 * test, so records, stars and the free skin count depend on the order of these calls. Steps are
 * frames, sixty to a second.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"
#include "game/config/Save.h"
#include "game/hud/FXManager.h"
#include "game/hud/LeaderBoard.h"
#include "game/hud/LeaderboardManager.h"
#include "game/hud/UIManager.h"
#include "game/hud/UIRealTimeRanking.h"
#include "game/match/Character.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "game/planet/PlanetManager.h"
#include "support/GameTest.h"

namespace frelm {
namespace {

using testing::IsEmpty;

class HudTest : public GameTest {
protected:
    // A problem in the log fails the test that caused it, so a case that provokes one on purpose
    // has no place in this class.
    void TearDown() override { EXPECT_THAT(log.Problems(), IsEmpty()); }

    // The bots stand still, so that scores change only as a test sets them. `more` are further records.
    void Begin(int bots, const std::string& more = R"("FreeSkinConfig": {"IsEnabled": false})",
               const std::string& stored = "{}") {
        // Doubled braces are literal ones for fmt. `more` follows a comma, so it must hold at
        // least one record, and passing it replaces the default that switches the free skin off.
        Start(fmt::format(R"({{"DifficultyConfig": {{"BotCount": {}, "BotSpeedRatio": 0}}, {}}})", bots, more), stored);
        NextMatch();
        // The player is contestant 0, so index `bots` is the last bot, or the player itself when
        // there are none. A score above zero means that its territory exists.
        Play(fmt::format("until /contestants/{}/score > 0; step 5", bots));
    }

    void NextMatch() {
        StartMatch();
        Step(40);
    }

    static UIManager::References& Hud() { return UIManager::Instance->references; }

    // Works on a copy of the spawner's list, so dropping the player leaves the match untouched.
    // The order stays that of the spawner.
    static std::vector<Handle<Character>> Bots() {
        auto bots = SpawnManager::Instance->Players;
        std::erase(bots, &Player());
        return bots;
    }

    // The share is a fraction of the planet: 0.4 shows as 40.0%. The display has to be told
    // separately after the character's own score is set.
    static void Score(Character& character, float share) {
        character.UpdateScore(share, 0);
        UIManager::Instance->OnScoreChange(character);
    }

    static void Kill(Character& killer, Character& victim) {
        GameManager::Instance->KillPlayerInstant(killer, victim, "");
    }

    // Calls GameOver directly, so no death or revive offer comes in between, and returns once the
    // score has left the display.
    void EndAt(float share) {
        Score(Player(), share);
        GameManager::Instance->GameOver();
        Play("until /texts/hud.score == null");
    }

    // Several unlock popups may follow one another, and the pause after each press gives the next
    // one time to appear.
    void GoHome() {
        Scenes::Load("Home");
        Step(2);
        while (IsShown("unlock.collect")) Play("press unlock.collect; step 30");
    }
};

TEST_F(HudTest, TheRankingKeepsTiesInOrderAndGivesATrailingPlayerARow) {
    Begin(6);
    Step(60);  // the crown waits out the match's first second
    const auto bots = Bots();
    ASSERT_EQ(bots.size(), 6u);
    // The bots get 40, 35, 30, 25, 20 and 15 percent, which leaves the player's 1 percent in
    // seventh place.
    for (std::size_t i = 0; i < bots.size(); ++i) Score(*bots[i], 0.4f - 0.05f * static_cast<float>(i));
    Score(Player(), 0.01f);
    EXPECT_EQ(TextOf("ranking.1"), "1-40.0% " + bots[0]->Pseudo());
    EXPECT_EQ(TextOf("ranking.player"), "7-1.0% Player");
    EXPECT_FLOAT_EQ(Hud().Ranking->rankingElements[0]->contentTransform->position.x, -60);
    EXPECT_FLOAT_EQ(Hud().Ranking->rankingElements[4]->contentTransform->position.x, -33);

    // Now level with the first bot, the player goes behind it and not in front. Having a place
    // among the upper rows, it loses the extra row.
    Score(Player(), 0.4f);
    EXPECT_EQ(TextOf("ranking.2"), "2-40.0% Player");
    EXPECT_FALSE(IsShown("ranking.player"));

    Score(Player(), 0.5f);
    Step(40);
    EXPECT_TRUE(Hud().crown->IsActive());
    // The direction from player to crown may lean about 18 degrees from the player's up, as the
    // cosine of that is 0.95.
    EXPECT_GT(Dot((Hud().crown->Position() - Player().Object().Position()).Normalized(), Player().Object().Up()),
              0.95f);
}

TEST_F(HudTest, KillsAreCountedAtOnceAndAnnouncedInTurn) {
    Begin(2);
    const auto bots = Bots();
    for (const auto& bot : bots) Kill(Player(), *bot);
    EXPECT_EQ(TextOf("hud.kills"), "x2");
    // Both deaths fall in the same frame. The first name still stands after 125 frames, the second
    // has replaced it by 135, and by 265 the notice is gone.
    Step(125);
    EXPECT_EQ(TextOf("hud.victim"), bots[0]->Pseudo());
    Step(10);
    EXPECT_EQ(TextOf("hud.victim"), bots[1]->Pseudo());
    Step(130);
    EXPECT_FALSE(IsShown("hud.victim"));

    // This is 0.004 percent, which would round to +0.00%. A gain that small still shows as the
    // smallest step.
    FXManager::Instance->AddZone(0.00004f);
    EXPECT_EQ(TextOf("hud.gain"), "+0.01%");
}

TEST_F(HudTest, TheRecordBonusIsPaidThoughTheOfferComesBetweenAndOnlyForARecord) {
    // A cooldown of 1 brings the offer after this very match, between the game over and the end
    // panel.
    Begin(1, R"("FreeSkinConfig": {"GameCooldown": 1})");
    Kill(Player(), *Bots()[0]);
    EndAt(0.05f);
    // Read before the offer is answered, so the bonus must already be stored by then. The later
    // comparison shows that the panel adds nothing more.
    const int stars = Save::GetLastSessionStars();
    EXPECT_TRUE(stars >= 210 && stars <= 255 && stars % 5 == 0) << stars;
    Play("press freeSkin.refuse; step 200; expect /texts/end.percent == 5.0%; expect /texts/end.killStars == 10");
    Play("expect /texts/end.total == /prefs/starsLastSessionPref; expect /texts/end.bestStars == + 100");
    EXPECT_EQ(Save::GetLastSessionStars(), stars);

    GoHome();
    NextMatch();
    Score(Player(), 0.04f);
    Play("expect /texts/hud.bestTitle == BEST:; expect /texts/hud.best == 5.0%");
    // 4 percent against a best of 5 fills four fifths of the bar.
    EXPECT_NEAR(Hud().actualScoreMask->fillAmount, 0.8f, 1e-4f);
    Score(Player(), 0.06f);
    Play("expect /texts/hud.bestTitle == NEW BEST:; expect /texts/hud.best == 6.0%");
    // The match touched 6 percent but ends on 5, which only equals the old record. The limit is
    // the earlier 255 less 100 for the record and 10 for the kill.
    EndAt(0.05f);
    EXPECT_LE(Save::GetLastSessionStars(), 145);
}

TEST_F(HudTest, TheFreeSkinIsOfferedAfterEveryNthMatch) {
    Begin(0, R"("FreeSkinConfig": {"GameCooldown": 2})", R"({"ColorChick": 1})");
    for (const bool offered : {false, true, false}) {
        EndAt(0.01f);
        EXPECT_EQ(IsShown("freeSkin.title"), offered);
        GoHome();
        NextMatch();
    }
}

TEST_F(HudTest, ATouchCutsTheCountShortAndNoVideoMeansNoTripling) {
    Begin(0);
    Play("offline on");
    EndAt(0.08f);
    // Five frames in, the percentage is still counting up. The press is posted as raw input rather
    // than sent to a named button.
    Play("wait end.collect; step 5");
    EXPECT_NE(TextOf("end.percent"), "8.0%");
    Input::Post({Input::Message::Kind::Press, {10, 500}});
    Play("step 1; expect /texts/end.percent == 8.0%; expect /texts/end.collectX3 == null");
}

TEST_F(HudTest, ASatelliteStoresNoStarsAndItsLastWinGivesTheReward) {
    // The 500 stars stored beforehand make the later zero meaningful: the old value has to be
    // overwritten.
    Start(R"({"DifficultyConfig": {"BotCount": 0}, "FreeSkinConfig": {"IsEnabled": false}})",
          R"({"starsLastSessionPref": 500})");
    PlanetManager::Instance->SelectPlanet(1, 0);
    Scenes::Load("Game");
    Play("until /contestants/0/score > 0; key M; until /texts/end.percent == 100.0%");
    Play("expect /prefs/starsLastSessionPref == 0; expect /texts/end.collect == null");
    Play("press unlock.collect; wait end.collect; expect /prefs/ColorAstronaut == 1");
}

TEST_F(HudTest, TheReviveOfferIsLockedAtFirstAndEndsTheMatchWhenItRunsOut) {
    Begin(1);
    Kill(*Bots()[0], Player());
    Step(10);
    EXPECT_THROW(Play("tap revive.accept"), DataError);
    // 290 frames after the death the counter reads 0 but the match is still on. It ends within the
    // next 40.
    Play("expect /texts/revive.time == 4; step 280; expect /texts/revive.time == 0; expect /phase == InGame");
    Play("step 40; expect /phase == GameOver; expect /texts/revive.time == null");
}

TEST_F(HudTest, AnAcceptedOrWithdrawnReviveNeverTimesOut) {
    // Without unlimited revives the second death would end the match instead of making another
    // offer.
    Begin(1, R"("PellomirsConfigs": {"UnlimitedRevives": true})");
    Kill(*Bots()[0], Player());
    Tap("revive.accept");
    WatchAd();
    Play("expect /contestants/0/dead == false");

    Kill(*Bots()[0], Player());
    // Five seconds and a few frames are past the countdown, so the withdrawal must also stop an
    // ending that is already under way.
    Step(305);  // it has begun to shrink away
    UIManager::Instance->HideRVPanelWithoutGoToGameOver();
    Play("step 60; expect /phase == InGame; expect /texts/revive.time == null");

    UIManager::Instance->ShowRVPanel();
    Play("press revive.refuse; expect /phase == GameOver");
}

TEST_F(HudTest, TheBoardEndsInOrderRoundThePlayerAfterALongClimbAndAShortReplay) {
    Begin(0);
    // The score adds up in the preferences, so the showings build on one another: a long climb, a
    // small gain, then a very long climb.
    for (const int points : {150000, 20, 1000000}) {
        LeaderboardManager::Instance->ShowLeaderBoard(points);
        Step(240);
        const int rank = LeaderboardManager::Instance->GetRankWithScore(10.0 * Preferences::GetInt("lead_score"));
        const LeaderboardPlayerSlot& player = LeaderBoard::Instance->PlayerSlot();
        EXPECT_EQ(player.Rank(), rank);
        int inView = 0;
        for (const auto* row : Scenes::FindAll<LeaderboardPlayerSlot>()) {
            // Positive for rows lower on the screen, so a row two slots below the player must rank
            // two places after it. Rounding absorbs small errors in position.
            const float below = player.Box().ScreenRect().Center().y - row->Box().ScreenRect().Center().y;
            const int places = RoundToInt(below / LeaderBoard::Instance->m_SlotOffset);
            if (std::abs(places) > 4) continue;
            EXPECT_EQ(row->Rank(), rank + places);
            ++inView;
        }
        // The player and four rows below are always there, and above it as many as there are
        // better ranks, up to four: rank 1 gives 5 rows, rank 3 gives 7.
        EXPECT_EQ(inView, 5 + std::min(rank - 1, 4)) << points;
    }
    // Rows must not pile up over the three showings.
    EXPECT_LT(Scenes::FindAll<LeaderboardPlayerSlot>(Search::All).size(), 50u);
    Play("expect /prefs/LastRankCelebrated == 1");
}

}  // namespace
}  // namespace frelm
