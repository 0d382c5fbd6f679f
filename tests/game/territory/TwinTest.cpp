#include <algorithm>

#include <fmt/core.h>

#include "game/match/BotController.h"
#include "game/match/Character.h"
#include "game/match/CharacterMovements.h"
#include "game/match/GameManager.h"
#include "game/match/SpawnManager.h"
#include "game/territory/MirrorCharacter.h"
#include "support/FlatFigures.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace frelm {
namespace {

using namespace Figures;

// Real contestants, stood on ground that is laid out for them. Places are flat.
class TwinTest : public GameTest {
protected:
    void Begin(int bots) {
        Start(fmt::format(R"({{"DifficultyConfig": {{"BotCount": {}}}}})", bots));
        StartMatch();
        Step(5);
        ASSERT_EQ(SpawnManager::Instance->Players.size(), bots + 1U);
        if (bots > 0) Rival()->Object().Get<BotController>()->SetEnabled(false);
    }

    void Settle(Character& character, Rect ground, Vec2 place) {
        character.StopDrawing();
        Twin(character).Adopt(Block(ground));
        character.RemoveCharacterFromZones();
        character.MoveComp().Init(place / FlatSize, true);
        Twin(character).ResetToInside();
    }

    void Go(const std::vector<Vec2>& places) {
        for (const Vec2 place : places) {
            const std::string command = fmt::format("goto {} {}", Repeat(place.x / FlatSize, 1), place.y / FlatSize);
            for (Json end; end != "arrived";) {
                end = Play(command)["end"];
                ASSERT_TRUE(end != "stopped" && end != "timeout");
            }
        }
    }

    static Handle<Character> Rival() { return SpawnManager::Instance->Players.at(1); }
    static MirrorCharacter& Twin(const Character& character) { return *character.references.MirrorCharacter; }
    static int TrailColliders() {
        return static_cast<int>(Physics2D::OverlapCircle({50, 50}, 100, Layer("TrailCollider")).size());
    }
};

TEST_F(TwinTest, WalkingOverTheSeamAtHomeIsNoExit) {
    Begin(0);
    Settle(Player(), {{92, 42}, {108, 58}}, {96, 50});
    Go({{104, 50}, {96, 52}});
    EXPECT_EQ(Twin(Player()).CaptureCount(), 0);
    EXPECT_TRUE(Twin(Player()).InZone());
}

TEST_F(TwinTest, ATrailIsSplitAtTheSeamAndCutBackInAnyOfItsPieces) {
    Begin(0);
    Settle(Player(), {{88, 45}, {96, 55}}, {93, 50});
    Go({{110, 50}, {110, 60}, {104, 60}});
    const TrailPieces& pieces = Twin(Player()).PointsLists();
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0].back()->worldPosition2D, (Vec2{100, pieces[1].front()->worldPosition2D.y}));
    EXPECT_EQ(pieces[1].front()->junction->worldPosition2D, pieces[0].back()->worldPosition2D);

    Go({{104, 44}});  // across its own second piece
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_LT(Outline::Box(pieces[1]).max.x, 6);

    Go({{104, 42}, {98, 42}, {98, 58}});  // back over the seam, and across its first
    EXPECT_EQ(pieces.size(), 1U);
    EXPECT_EQ(TrailColliders(), 1);
    Go({{93, 52}});
    EXPECT_EQ(TrailColliders(), 0);
    EXPECT_FALSE(Player().Dead());
}

// The body meets the start of its ribbon a step before the twin meets the zone.
TEST_F(TwinTest, ComingHomeBesideWhereItLeftIsNoCrossing) {
    Begin(0);
    const Rect home{{40, 40}, {50, 50}};
    Settle(Player(), home, {45, 45});
    // Up beside its own wall, to turn in over the ribbon's first step.
    Go({{56, 45}, {56, 40}, {50.2f, 40}, {50.2f, 46}, {45, 44.8f}});
    EXPECT_EQ(Twin(Player()).CaptureCount(), 1);
    EXPECT_NEAR(Share(Twin(Player()).Shapes()), ShareOf(home) + ShareOf({{50.2f, 40}, {56, 45}}), 0.0003);
}

// Straight across a slot, out of its near wall and in through its far one. Where the slot is wide, the trail parts it,
// though a construction would splice the trail in at the far wall alone. The twin is found outside more than half a
// world unit past the wall, and takes its first step out at the speed outside: across the slot 0.8 high, that step
// stands nearer the near wall, where a step as long as the last one at home would have stood nearer the far one. Where
// the slot is narrower than the twin goes past a wall before its first step out, the trail begins nearer the far wall
// and parts nothing: its ribbon does not span the slot either. Out of the far wall and back into it, it may enclose a
// hair's breadth.
TEST_F(TwinTest, ASlotCrossedStraightIsPartedOnlyWhereTheTrailBeginsOnItsNearWall) {
    const struct {
        float height;
        bool parted;
    } slots[] = {{1.2f, true}, {0.8f, true}, {0.5f, false}};
    for (const auto& [height, parted] : slots) {
        SCOPED_TRACE(height);
        Begin(0);
        const Rect slot{{41, 50}, {51, 50 + height}};
        Settle(Player(), {{40, 40}, {50, 60}}, {49, 45});
        Twin(Player()).Adopt((Region(Block({{40, 40}, {50, 60}})) - Region(Block(slot))).ToTerritory({}, Surface));
        const double before = Share(Twin(Player()).Shapes());
        Go({{49, 55}});
        EXPECT_LE(Twin(Player()).CaptureCount(), 1);
        EXPECT_TRUE(!parted || Twin(Player()).CaptureCount() == 1);
        EXPECT_NEAR(Share(Twin(Player()).Shapes()) - before, parted ? ShareOf({{41, 50}, {49, 50 + height}}) : 0,
                    parted ? 0.0001 : 1e-6);
    }
}

// Near the pole a flat unit across is little ground, and the twin is found outside a step short of the far wall of a
// slot narrower than its ribbon: the trail begins on that wall. But its first step out covers the near wall too, and so
// the slot is parted where it was crossed.
TEST_F(TwinTest, ASlotNarrowerThanTheRibbonIsPartedWhereItWasCrossed) {
    Begin(0);
    const Rect home{{4, 2}, {20, 12}};
    const Rect slot{{12, 1}, {13, 11}};
    Settle(Player(), home, {8, 6});
    Twin(Player()).Adopt((Region(Block(home)) - Region(Block(slot))).ToTerritory({}, Surface));
    const double before = Share(Twin(Player()).Shapes());
    Go({{16, 6}});
    EXPECT_EQ(Twin(Player()).CaptureCount(), 1);
    const double gain = Share(Twin(Player()).Shapes()) - before;
    EXPECT_GT(gain, ShareOf({{12, 7}, {13, 11}}));  // the slot beyond its way
    EXPECT_LT(gain, ShareOf({{12, 2}, {13, 11}}));  // and not the part behind
}

// Out over a wall and at once in under one that slants down onto its way, met at a graze: the trail closes on the slant
// beside the twin, and not at the wall that it left by just behind, where it would enclose nothing.
TEST_F(TwinTest, AWallMetAtAGrazeIsWhereTheTrailCloses) {
    Begin(0);
    Settle(Player(), {{30, 40}, {60, 60}}, {34, 50.3f});
    PointList notch = Outline::Joined(Walk({{41, 45}, {61, 45}, {61, 49.5f}, {41, 50.5f}, {41, 45}}));
    notch.pop_back();
    Twin(Player()).Adopt(
        (Region(Block({{30, 40}, {60, 60}})) - Region(Capture::Start(notch, Surface))).ToTerritory({}, Surface));
    const double before = Share(Twin(Player()).Shapes());
    Go({{40, 50.3f}, {42, 50.3f}, {50, 50.3f}, {50, 55}});
    EXPECT_EQ(Twin(Player()).CaptureCount(), 1);
    const double gain = Share(Twin(Player()).Shapes()) - before;
    EXPECT_GT(gain, 0);
    EXPECT_LT(gain, ShareOf({{41, 50.3f}, {45, 50.5f}}) / 2);  // the wedge between its way and the slant
}

// Out of one zone into a strip that parts it from another, and found outside nearer that one: the trail begins there.
TEST_F(TwinTest, ATrailBeginsOnTheNearestOfItsZones) {
    Begin(0);
    Settle(Player(), {{40, 40}, {50, 50}}, {45, 45});
    Territory both = Block({{40, 40}, {50, 50}});
    both.push_back(Block({{50.4f, 40}, {60, 50}}).front());
    Twin(Player()).Adopt(both);
    ASSERT_EQ(Play("goto 0.55 0.45")["end"], "left");
    const MirrorCharacter& twin = Twin(Player());
    EXPECT_NEAR(twin.PointsLists().front().front()->worldPosition2D.x, 50.4f, 0.01f);
    EXPECT_NEAR(Outline::Box(twin.ZoneStart()->ZonePoints()).min.x, 50.4f, 0.01f);
}

// Out of a zone that stops just short of the seam, and over it: the wall nearest to where the trail begins lies across
// the seam. The trail's first point is found there on the square, where the split at the seam moves it onto the edge.
TEST_F(TwinTest, ATrailBegunOverTheSeamStartsOnTheSquare) {
    Begin(0);
    const Rect home{{90, 45}, {99.8f, 55}};
    Settle(Player(), home, {95, 50});
    Go({{104, 50}});
    const Point& first = *Twin(Player()).PointsLists().front().front();
    EXPECT_EQ(first.worldPosition2D.x, FlatSize);
    EXPECT_EQ(first.uvcoordinate.x, 1);
    Go({{104, 60}, {95, 60}, {95, 53}});
    EXPECT_EQ(Twin(Player()).CaptureCount(), 1);
    EXPECT_NEAR(Share(Twin(Player()).Shapes()),
                ShareOf(home) + ShareOf({{99.8f, 50}, {104, 60}}) + ShareOf({{95, 55}, {99.8f, 60}}), 0.0003);
    EXPECT_LT(SeamMismatch(Twin(Player()).Shapes()), 0.01);
    EXPECT_FALSE(HasNewCrossing({}, Twin(Player()).Shapes()));
}

TEST_F(TwinTest, OnlyAStepBetweenTheOuterTenthsOfTheTextureCrossesTheSeam) {
    Begin(0);
    Settle(Player(), {{88, 45}, {96, 55}}, {93, 50});
    Go({{93, 60}});
    MirrorCharacter& twin = Twin(Player());
    const TrailPieces& pieces = twin.PointsLists();
    ASSERT_EQ(pieces.size(), 1U);
    const struct {
        float u;
        std::size_t pieces;
    } steps[] = {{0.95f, 1}, {0.05f, 2}, {0.9f, 2}, {0.5f, 2}, {0.95f, 2}, {0.09f, 3}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.u);
        twin.AddPoint(Surface({step.u, 0.7f}));
        EXPECT_EQ(pieces.size(), step.pieces);
    }
    EXPECT_EQ(pieces[1].front()->worldPosition2D, (Vec2{0, 70}));
    EXPECT_TRUE(pieces[1].front()->isEdgeOfTheWorld);
    // Clipping has to find both ends where the outline runs, on the seam.
    EXPECT_EQ(pieces[0].back()->IntPoint().X, 1'000'000'000'000'000);
    EXPECT_EQ(pieces[1].front()->IntPoint().X, 0);
}

TEST_F(TwinTest, ACaptureCutsARivalDownToThePieceThatHoldsIt) {
    for (const float x : {10.0f, 76.0f}) {  // off the seam, and on it
        SCOPED_TRACE(x);
        Begin(1);
        Settle(Player(), {{x, 40}, {x + 8, 60}}, {x + 5, 56});
        Settle(*Rival(), {{x + 14, 46}, {x + 30, 54}}, {x + 28, 50});
        Go({{x + 12, 58}, {x + 20, 58}, {x + 20, 42}, {x + 12, 42}, {x + 5, 44}});
        Step(5);

        const Territory left = Twin(*Rival()).Shapes();
        EXPECT_NEAR(Share(left), ShareOf({{x + 20, 46}, {x + 30, 54}}), 0.001);
        EXPECT_NEAR(Rival()->Score(), Share(left), 0.0002);
        EXPECT_LT((Region(left) & Region(Twin(Player()).Shapes())).Share(), 0.00002);
    }
}

TEST_F(TwinTest, ARivalWhoIsEnclosedOrWhosePlaceIsTakenIsEliminated) {
    for (const Rect ground : {Rect{{22, 47}, {26, 53}}, Rect{{22, 47}, {40, 53}}}) {
        Begin(1);
        Settle(Player(), {{10, 40}, {18, 60}}, {15, 56});
        const auto rival = Rival();
        Settle(*rival, ground, {24, 50});
        Go({{22, 58}, {30, 58}, {30, 42}, {22, 42}, {15, 44}});
        EXPECT_FALSE(rival);
        EXPECT_EQ(Player().KillsCounter(), 1);
        EXPECT_TRUE(Twin(*rival).Zones().empty());
    }
}

TEST_F(TwinTest, OnlyThePlayersConstructionsReachTheDiagnosticHooks) {
    Begin(1);
    std::vector<std::string> heard;
    GameManager::DiagnosticsListener = [&heard](Log::Level, std::string_view text) { heard.emplace_back(text); };
    const LogCapture log;
    Settle(Player(), {{10, 40}, {18, 60}}, {15, 56});
    Go({{22, 58}, {22, 50}, {15, 50}});
    GameManager::LogErrorIfMainPlayer(*Rival(), "not the player's");
    GameManager::DiagnosticsListener = {};

    EXPECT_EQ(Twin(Player()).CaptureCount(), 1);
    EXPECT_NE(std::ranges::find(heard, "drawZoneWitoutEdgeSegments / zoneS = zoneE"), heard.end());
    EXPECT_EQ(std::ranges::find(heard, "not the player's"), heard.end());
    EXPECT_TRUE(log.Problems().empty());
}

}  // namespace
}  // namespace frelm
