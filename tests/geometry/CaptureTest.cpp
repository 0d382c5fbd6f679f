#include <algorithm>

#include <gtest/gtest.h>

#include "geometry/CutSystem.h"
#include "geometry/TakeOver.h"
#include "support/FlatFigures.h"
#include "support/LogCapture.h"

namespace frelm {
namespace {

using namespace Figures;

constexpr double Tolerance = 0.0003;

Territory Cap(float fromY) {
    return Capture::Start(Outline::Joined(Walk({{0.1f, fromY}, {99.9f, fromY}})), Surface);
}

// A trail through those points, a step apart at most, out of the first zone and back into it.
Capture::Outing OutOfTheFirstZone(const Territory& territory, const std::vector<Vec2>& corners, float step) {
    Capture::Outing outing{Walk(corners, step), 0, 0};
    outing.indexExit = Outline::GetNearestIndex(territory[0].points, *outing.trail.front().front());
    return outing;
}

Territory Both(Territory a, const Territory& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What later captures, the slabs and the progress file all rely on.
void ExpectSound(const Territory& territory) {
    EXPECT_FALSE(HasNewCrossing({}, territory));
    EXPECT_LT(SeamMismatch(territory), 0.01);
    for (const ZoneShape& zone : territory) {
        EXPECT_GT(Outline::SignedArea(zone.points), 0);
        for (const PointPtr& point : zone.points) {
            const float x = point->worldPosition2D.x;
            ASSERT_EQ(point->isEdgeOfTheWorld, x == 0 || x == FlatSize);
            ASSERT_NEAR(point->worldPosition3D.Length(), 50, 0.1);
        }
    }
}

TEST(Capture, GivesTheAreaKnownInClosedForm) {
    const Rect home{{40, 40}, {50, 50}};
    const Rect bySeam{{90, 40}, {97, 50}};
    const Rect astride{{95, 40}, {105, 50}};
    const Rect north{{40, 80}, {50, 86}};
    const Rect south{{40, 14}, {50, 20}};
    const struct {
        const char* name;
        Territory before;
        std::vector<Vec2> trail;
        double gain;
        bool spliced;  // whether the construction alone must be enough
    } outings[] = {
        {"plain", Block(home), {{40, 42}, {30, 42}, {30, 48}, {40, 48}}, ShareOf({{30, 42}, {40, 48}}), true},
        {"plain, the other way",
         Block(home),
         {{40, 48}, {30, 48}, {30, 42}, {40, 42}},
         ShareOf({{30, 42}, {40, 48}}),
         true},
        {"over the seam and back",
         Block(bySeam),
         {{97, 42}, {110, 42}, {110, 48}, {97, 48}},
         ShareOf({{97, 42}, {110, 48}}),
         true},
        {"from one half to the other",
         Block(astride),
         {{97, 50}, {97, 60}, {103, 60}, {103, 50}},
         ShareOf({{97, 50}, {103, 60}}),
         true},
        {"starting beside the seam",
         Block(astride),
         {{99.7f, 50}, {99.7f, 60}, {96, 60}, {96, 50}},
         ShareOf({{96, 50}, {99.7f, 60}}),
         false},
        {"round the north pole",
         Block(north),
         {{50, 83}, {140, 83}},
         ShareOf({{0, 83}, {100, 100}}) - ShareOf({{40, 83}, {50, 86}}),
         false},
        {"round the south pole",
         Block(south),
         {{40, 17}, {-50, 17}},
         ShareOf({{0, 0}, {100, 17}}) - ShareOf({{40, 14}, {50, 17}}),
         false},
        {"across a pole",
         Block(north),
         {{45, 86}, {45, 99.9f}, {95, 99.9f}, {95, 83}, {50, 83}},
         ShareOf({{45, 83}, {95, 100}}) - ShareOf({{45, 83}, {50, 86}}),
         false},
        {"joining two zones the long way",
         Block({{95, 70}, {105, 80}}),
         {{5, 75}, {95, 75}},
         ShareOf({{0, 75}, {100, 100}}) - ShareOf({{95, 75}, {105, 80}}),
         false},
        {"joining two zones apart", Both(Block(home), Block({{60, 40}, {70, 50}})), {{50, 45}, {60, 45}}, 0, false},
        {"from a cap, all the way round",
         Cap(70),
         {{20, 70}, {20, 60}, {110, 60}, {110, 70}},
         ShareOf({{20, 60}, {110, 70}}),
         false},
        // The loop's inside is the larger part of what is free, so all else is taken.
        {"a keyhole",
         Cap(80),
         {{5, 80}, {5, 10}, {95, 10}, {95, 80}},
         ShareOf({{0, 0}, {100, 80}}) - ShareOf({{5, 10}, {95, 80}}),
         false},
    };
    for (const auto& outing : outings) {
        SCOPED_TRACE(outing.name);
        const auto result = Capture::Close(outing.before, OutingAlong(outing.before, outing.trail), Surface);
        ASSERT_TRUE(result);
        EXPECT_NEAR(Share(result->territory) - Share(outing.before), outing.gain, Tolerance);
        EXPECT_NEAR(result->gain.Share(), outing.gain, Tolerance);
        EXPECT_FALSE(outing.spliced && result->repaired);
        EXPECT_EQ(Region(result->territory).Pieces().size(), 1U);
        ExpectSound(result->territory);
    }
}

TEST(Capture, TheSquareLessOneLoopIsHoleyAndCanGrowAgain) {
    const Rect free{{20, 20}, {80, 80}};
    const Territory holey = (Region::Planet() - Region(Block(free))).ToTerritory({}, Surface);
    ASSERT_EQ(holey.size(), 1U);
    EXPECT_TRUE(holey.front().isHoley);
    EXPECT_TRUE(Outline::IsOnFourthCorner(holey.front().points));
    EXPECT_NEAR(Share(holey), 1 - ShareOf(free), 1e-6);

    const auto result = Capture::Close(holey, OutingAlong(holey, {{70, 20}, {70, 80}}), Surface);
    EXPECT_NEAR(Share(result->territory), 1 - ShareOf({{20, 20}, {70, 80}}), Tolerance);
    EXPECT_TRUE(result->territory.front().isHoley);
    ExpectSound(result->territory);
}

TEST(Capture, TheCheckRefusesEachKindOfWrongResult) {
    const Territory before = Block({{40, 40}, {50, 50}});
    Territory twisted = before;
    std::swap(twisted[0].points[3], twisted[0].points[90]);
    EXPECT_TRUE(Capture::Check(before, Block({{40, 40}, {60, 50}})));
    EXPECT_FALSE(Capture::Check(before, twisted));
    EXPECT_FALSE(Capture::Check(before, Block({{45, 40}, {70, 50}})));                // ground lost
    EXPECT_FALSE(Capture::Check(before, Block({{1, 5}, {99, 95}})));                  // the wrong side
    EXPECT_FALSE(Capture::Check(before, Both(before, Block({{42, 42}, {48, 48}}))));  // owned twice
    EXPECT_FALSE(
        Capture::Check(before, Both(before, {Block({{95, 10}, {105, 20}})[0]})));  // half of a zone on the seam
}

TEST(Capture, OnlyATrailTooShortToEncloseAnythingIsCancelled) {
    const Territory before = Block({{40, 40}, {50, 50}});
    EXPECT_FALSE(Capture::Close(before, OutingAlong(before, {{50, 45}, {50.3f, 45}}), Surface));

    // Across the mouth of an inlet a point or two parts the free ground all the same.
    const Territory inlet =
        (Region(Block({{40, 40}, {60, 60}})) - Region(Block({{49.5f, 50}, {50.5f, 61}}))).ToTerritory({}, Surface);
    const Capture::Outing across = OutOfTheFirstZone(inlet, {{49.5f, 55}, {50.5f, 55}}, 0.5f);
    ASSERT_EQ(across.trail[0].size(), 3U);
    const auto closed = Capture::Close(inlet, across, Surface);
    ASSERT_TRUE(closed);
    EXPECT_NEAR(closed->gain.Share(), ShareOf({{49.5f, 55}, {50.5f, 60}}), Tolerance);
    ExpectSound(closed->territory);

    Capture::Outing lost = OutingAlong(before, {{50, 42}, {60, 42}, {60, 48}, {50, 48}});
    lost.zoneStart = -1;
    EXPECT_NEAR(Capture::Close(before, lost, Surface)->gain.Share(), ShareOf({{50, 42}, {60, 48}}), Tolerance);
}

// A trail that passes an outline closer than half the width of its ribbon leaves no way between them.
TEST(Capture, SealsOffTheGroundBeyondAGapThatItsRibbonCovers) {
    const Territory inlet =
        (Region(Block({{40, 40}, {60, 60}})) - Region(Block({{50, 48}, {61, 52}}))).ToTerritory({}, Surface);
    const auto shareOf = [](const std::vector<Vec2>& corners) {
        return Region({{Outline::Joined(Walk(corners))}}).Share();
    };
    const struct {
        float gap;  // flat, along a meridian: 0.2 is a third of a world unit on this planet, 0.4 two thirds
        double gain;
    } passes[] = {
        {0.2f, shareOf({{50, 48}, {58, 48}, {57, 51.8f}, {57, 52}, {50, 52}, {50, 48}})},
        {0.4f, shareOf({{52, 48}, {58, 48}, {57, 51.6f}, {52, 48}})},
    };
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.gap);
        const auto closed =
            Capture::Close(inlet, OutingAlong(inlet, {{52, 48}, {57, 52 - pass.gap}, {58, 48}}), Surface);
        ASSERT_TRUE(closed);
        EXPECT_NEAR(closed->gain.Share(), pass.gain, Tolerance);
        ExpectSound(closed->territory);
    }
}

// Under the tip of a tooth that hangs into an inlet, between two of the trail's points that both lie farther from it
// than the ribbon's half-width: the ribbon covers the tip all the same, and the inlet's far end is sealed off.
TEST(Capture, SealsOffTheGroundBeyondACornerThatItsRibbonCoversBetweenTwoPoints) {
    const Region tooth({{Outline::Joined(Walk({{56.9f, 52.5f}, {57, 51}, {57.1f, 52.5f}}, 0.05f))}});
    const Territory inlet =
        (Region(Block({{40, 40}, {60, 60}})) - Region(Block({{50, 48}, {61, 52}})) + tooth).ToTerritory({}, Surface);
    const Region farEnd(Block({{50, 48.2f}, {51.5f, 51.8f}}));
    const struct {
        float below;  // flat: 0.28 is 0.44 of a world unit below the tip, and 0.51 from the points beside it
        bool sealed;
    } passes[] = {{0.28f, true}, {0.4f, false}};
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.below);
        const float y = 51 - pass.below;
        const auto closed = Capture::Close(
            inlet, OutOfTheFirstZone(inlet, {{52, 48}, {56.92f, y}, {57.08f, y}, {58, 48}}, 10), Surface);
        ASSERT_TRUE(closed);
        const double farEndFree = (farEnd - Region(closed->territory)).Share();
        if (pass.sealed)
            EXPECT_LT(farEndFree, 1e-6);
        else
            EXPECT_NEAR(farEndFree, farEnd.Share(), 1e-6);
        ExpectSound(closed->territory);
    }
}

// Straight across a strip, its inner points nearer the far wall than the near one, where a construction splices them.
TEST(Capture, PartsAStripAtTheWallsThatTheTrailMeets) {
    const Territory inlet =
        (Region(Block({{40, 40}, {60, 60}})) - Region(Block({{50, 49.4f}, {61, 50.6f}}))).ToTerritory({}, Surface);
    const Capture::Outing across = OutOfTheFirstZone(inlet, {{55, 49.4f}, {55, 50.1f}, {55, 50.45f}, {55, 50.6f}}, 10);
    ASSERT_EQ(across.trail[0].size(), 4U);
    const auto closed = Capture::Close(inlet, across, Surface);
    ASSERT_TRUE(closed);
    EXPECT_NEAR(closed->gain.Share(), ShareOf({{50, 49.4f}, {55, 50.6f}}), Tolerance);
    ExpectSound(closed->territory);
}

// Out of a neck that leads up to a pocket, and down past the neck's other side closer than the ribbon's half-width: the
// pocket is sealed off at the trail's very start, though the trail meets no clear ground before it.
TEST(Capture, SealsOffAPocketBesideWhereTheTrailBegins) {
    const Rect pocket{{47, 51}, {51, 55}};
    const Region free =
        Region(Block({{44, 39}, {50, 50}})) + Region(Block({{49, 49.5f}, {49.2f, 51.5f}})) + Region(Block(pocket));
    const Territory before = (Region(Block({{40, 40}, {60, 60}})) - free).ToTerritory({}, Surface);
    const auto closed = Capture::Close(
        before, OutOfTheFirstZone(before, {{49.2f, 50.5f}, {49.02f, 49.95f}, {48.8f, 47}, {50, 45}}, 10), Surface);
    ASSERT_TRUE(closed);
    EXPECT_LT((Region(Block(pocket)) - Region(closed->territory)).Share(), 1e-6);
    ExpectSound(closed->territory);
}

// Out of a wall that stands just past the meridian opposite the seam, and back: the trail's inner ends, just short of
// it, attach to the wall beside them and not to the vertices on their own half of the texture further along.
TEST(Capture, SplicesATrailInBesideItAcrossTheMeridianOppositeTheSeam) {
    const Territory notched =
        (Region(Block({{49, 40}, {60, 60}})) - Region(Block({{48, 44}, {50.05f, 52}}))).ToTerritory({}, Surface);
    const auto closed =
        Capture::Close(notched, OutingAlong(notched, {{50.05f, 46}, {46, 46}, {46, 50}, {50.05f, 50}}), Surface);
    ASSERT_TRUE(closed);
    EXPECT_FALSE(closed->repaired);
    EXPECT_NEAR(closed->gain.Share(), ShareOf({{46, 46}, {50.05f, 50}}), 2e-5);  // a strip of the notch would be more
    ExpectSound(closed->territory);
}

// Out of a zone that goes round the planet, from the long straight wall that parts a pocket from the pole, and up
// across the pocket into its jagged far wall. A vertex of that wall lies nearer in the flat to where the trail began
// than either end of the one it began on, which lie beside it on the planet.
TEST(Capture, SplicesATrailInWhereItBeganBesideAPole) {
    PointList pocket = Outline::Joined(Walk({{80, 0.4f}, {80, 8}}));
    for (float x = 79; x > 20; --x)
        pocket.push_back(Surface({x / FlatSize, (std::fmod(x, 2.0f) == 0 ? 8 : 8.3f) / FlatSize}));
    const PointList down = Outline::Joined(Walk({{20, 8}, {20, 0.4f}}));
    pocket.insert(pocket.end(), down.begin(), down.end());
    const Territory before = (Region::Planet() - Region({{pocket}})).ToTerritory({}, Surface);
    ASSERT_EQ(before.size(), 1U);
    const Capture::Outing outing = OutingAlong(before, {{40, 0.4f}, {40, 8}});
    ASSERT_LT(Distance(before[0].points[outing.indexExit]->worldPosition2D, {20, 0.4f}), 0.01f);
    const auto closed = Capture::Close(before, outing, Surface);
    ASSERT_TRUE(closed);
    const double left = (Region({{pocket}}) & Region(Block({{0, 0}, {40, 50}}))).Share();
    EXPECT_NEAR(closed->gain.Share(), left, Tolerance);
    ExpectSound(closed->territory);
}

// Out of a zone that goes round the planet, over the seam and back, and into a zone that meets it across the seam: the
// ground beside the pole is the smaller part, and the piece of trail beyond the seam bounds it.
TEST(Capture, TakesOnlyTheSmallerSideOfATrailThatCrossesTheSeamTwiceBetweenTwoZones) {
    const Region free = Region(Cap(12)) + Region(Block({{-5, 12}, {30, 44}})) - Region(Block({{-5, 34}, {4, 40}}));
    const Territory before = (Region::Planet() - free).ToTerritory({}, Surface);
    ASSERT_EQ(before.size(), 2U);
    const Capture::Outing outing = OutingAlong(before, {{40, 12}, {40, 4}, {-3, 4}, {-3, 31}, {2, 31}, {2, 34}});
    ASSERT_EQ(outing.trail.size(), 3U);
    ASSERT_NE(outing.zoneStart, outing.zoneEnd);
    const auto closed = Capture::Close(before, outing, Surface);
    ASSERT_TRUE(closed);
    const double beside = ShareOf({{0, 0}, {100, 4}}) + ShareOf({{40, 4}, {97, 12}}) + ShareOf({{95, 12}, {97, 31}}) +
                          ShareOf({{95, 31}, {100, 34}}) + ShareOf({{0, 31}, {2, 34}});
    EXPECT_NEAR(closed->gain.Share(), beside, Tolerance);
    ExpectSound(closed->territory);
}

// Out of a zone on one edge of the seam and into one that meets it across the seam, over the seam three times: a bay
// beyond the seam, and a hook on this side. The ground between the bay and the seam is open to the free ground on this
// side, between the trail's first stretch and the hook.
TEST(Capture, LeavesFreeTheBayOfATrailThatCrossesTheSeamThreeTimesBetweenTwoZones) {
    const Region start = Region(Block({{0, 56}, {15, 72}}));
    const Region end = Region(Block({{60, 33}, {100, 72}})) - Region(Block({{90, 20}, {100, 56}}));
    const Territory before = (start + end).ToTerritory({}, Surface);
    ASSERT_EQ(before.size(), 2U);
    // Beyond the seam from 50.8 down to 34.6, back on this side down to 30.3, and beyond it again to the end zone.
    const std::vector<Vec2> zigzag = {{5, 56},    {1, 52},    {-2, 48}, {-4, 42}, {-2, 36}, {2, 33},
                                      {3, 31.5f}, {1, 30.5f}, {-1, 30}, {-8, 31}, {-12, 33}};
    const Capture::Outing outing = OutingAlong(before, zigzag);
    ASSERT_EQ(outing.trail.size(), 4U);
    const auto closed = Capture::Close(before, outing, Surface);
    ASSERT_TRUE(closed);
    const Region bay = Region(Block({{97.5f, 40}, {98.5f, 44}}));
    EXPECT_LT((Region(closed->territory) & bay).Share(), 1e-7);
    const double closedOff = Region::Change(before, Capture::Repair(before, outing.trail, Surface)).first.Share();
    EXPECT_NEAR(closed->gain.Share(), closedOff, Tolerance);
    ExpectSound(closed->territory);
}

// The texts and markers by which a construction can be followed, and the few lines that it writes to the log itself.
TEST(Capture, TellsHowEachConstructionWent) {
    const Rect home{{40, 40}, {50, 50}};
    Capture::Outing gap = OutingAlong(Block(home), {{40, 42}, {30, 42}, {30, 48}, {40, 48}});
    gap.trail[0].insert(gap.trail[0].begin() + 4, Surface({0.9f, 0.45f}));
    const Territory holey = (Region::Planet() - Region(Block({{20, 20}, {80, 80}}))).ToTerritory({}, Surface);
    // A bridge needs room beside it, which the points of a dense trail leave none of.
    Capture::Outing sparse = OutingAlong(holey, {{70, 20}, {70, 80}});
    PointList& across = sparse.trail[0];
    for (std::size_t i = 1; i + 1 < across.size(); ++i)
        across.erase(across.begin() + i, across.begin() + std::min(i + 3, across.size() - 1));
    const struct {
        const char* name;
        Territory before;
        Capture::Outing outing;
        const char* said;
        const char* marked;
        const char* logged;
    } outings[] = {
        {"plain", Block(home), OutingAlong(Block(home), {{40, 42}, {30, 42}, {30, 48}, {40, 48}}),
         "drawZoneWitoutEdgeSegments / zoneS = zoneE", "Segment0", nullptr},
        {"with a gap", Block(home), gap, "Distance between 2 points of segment > 10f,  cancel for secutiry reason",
         "Segment0", nullptr},
        {"over the seam and back", Block({{90, 40}, {97, 50}}),
         OutingAlong(Block({{90, 40}, {97, 50}}), {{97, 42}, {110, 42}, {110, 48}, {97, 48}}), "new zones", "Segment1",
         nullptr},
        {"round the north pole", Block({{40, 80}, {50, 86}}),
         OutingAlong(Block({{40, 80}, {50, 86}}), {{50, 83}, {140, 83}}),
         "DrawZone with 2 segments different edges zoneS == ZoneE ", "nonEdgeRightSegment", nullptr},
        {"joining two zones the long way", Block({{95, 70}, {105, 80}}),
         OutingAlong(Block({{95, 70}, {105, 80}}), {{5, 75}, {95, 75}}), "drawZoneWitoutEdgeSegments / zoneS != zoneE",
         "Segment0", "here4"},
        {"round a hole", holey, sparse, "Choose point : ", "DEBUG_WITH_BORDER", nullptr},
    };
    for (const auto& outing : outings) {
        SCOPED_TRACE(outing.name);
        std::vector<std::string> said;
        std::vector<std::string> marked;
        Capture::Outing told = outing.outing;
        told.diagnostics = {
            .log = [&said](std::string_view text) { said.emplace_back(text); },
            .logError = [&said](std::string_view text) { said.emplace_back(text); },
            .mark = [&marked](const PointList&, std::string_view label) { marked.emplace_back(label); }};
        const LogCapture log;
        ASSERT_TRUE(Capture::Close(outing.before, told, Surface));
        const auto has = [](const std::vector<std::string>& texts, std::string_view text) {
            return std::ranges::any_of(texts, [text](const std::string& t) { return t.starts_with(text); });
        };
        EXPECT_TRUE(has(said, outing.said));
        EXPECT_TRUE(has(marked, outing.marked));
        EXPECT_TRUE(log.Problems().empty());
        EXPECT_TRUE(!outing.logged || log.Contains(outing.logged));
    }
}

TEST(StartOutline, IsSplitAtTheSeamAndClosedOverAPole) {
    const Territory astride = Block({{92, 30}, {104, 45}});
    EXPECT_EQ(astride.size(), 2U);
    EXPECT_NEAR(Share(astride), ShareOf({{92, 30}, {104, 45}}), Tolerance);
    ExpectSound(astride);
    EXPECT_NEAR(Share(Cap(85)), ShareOf({{0, 85}, {100, 100}}), Tolerance);
    EXPECT_NEAR(Share(Cap(15)), ShareOf({{0, 0}, {100, 15}}), Tolerance);
    ExpectSound(Cap(15));
}

TEST(Cut, KeepsThePointsOfBothOutlinesAndTheClaimersNumbers) {
    const Territory victim = Block({{40, 40}, {60, 50}});
    const Territory claimer = Block({{48.1f, 30.1f}, {52.1f, 60.1f}});
    Outline::SetIds(claimer[0].points);
    const auto pieces = CutSystem::Cut(victim[0].points, claimer);
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_NEAR(Share({{pieces[0]}, {pieces[1]}}), ShareOf({{40, 40}, {56, 50}}), Tolerance);
    for (int i = 0; i < std::ssize(claimer[0].points); ++i) ASSERT_EQ(claimer[0].points[i]->index, i);
    EXPECT_TRUE(CutSystem::Cut(victim[0].points, Block({{30, 30}, {70, 60}})).empty());
}

TEST(Cut, LeavesARivalOnTheSeamThePieceOfThePlanetThatHoldsIt) {
    const Territory victim = Block({{90, 40}, {110, 50}});
    const Region strip(Block({{4, 30}, {6, 60}}));
    const struct {
        Region taken;
        Vec2 anchor;
        std::optional<Rect> kept;
    } cuts[] = {
        {strip, {95, 45}, Rect{{90, 40}, {104, 50}}},
        {strip, {2, 45}, Rect{{90, 40}, {104, 50}}},
        {strip, {8, 45}, Rect{{6, 40}, {10, 50}}},
        {strip, {5, 45}, std::nullopt},
        {Region(Block({{99, 30}, {120, 60}})), {95, 45}, Rect{{90, 40}, {99, 50}}},  // one whole flat zone goes
    };
    for (const auto& cut : cuts) {
        const auto kept = Capture::KeepPiece(victim, cut.taken, cut.anchor, Surface);
        ASSERT_EQ(kept.has_value(), cut.kept.has_value());
        if (!kept) continue;
        EXPECT_NEAR(Share(*kept), ShareOf(*cut.kept), Tolerance);
        ExpectSound(*kept);
    }
}

TEST(TakeOver, JoinsTheVictimsLandToTheKillersOnAndOffTheSeam) {
    const auto ground = [](Vec3 p, Vec3) {
        return Surface({Repeat(std::atan2(p.z, p.x) / (2 * Pi), 1), std::acos(-p.Normalized().y) / Pi});
    };
    for (const float x : {20.0f, 78.0f, 66.0f}) {
        SCOPED_TRACE(x);
        const Rect own{{x, 40}, {x + 10, 50}};
        const Rect theirs{{x + 30, 55}, {x + 40, 65}};
        const Territory killer = Block(own);
        Capture::Outing outing = OutingAlong(killer, {{x + 10, 45}, {x + 20, 45}, {x + 20, 60}});
        outing.pointBackIndex = outing.indexExit + 5;
        TakeOver::Victim victim{.territory = Block(theirs),
                                .trail = Outline::Joined(Walk({{x + 30, 60}, {x + 20, 60}}))};
        victim.waypoints = victim.trail;
        victim.indexExit =
            Outline::GetIndexByPosition(victim.territory[0].points, victim.trail.front()->worldPosition2D);

        const Territory after =
            TakeOver::Annex(killer, outing, victim.trail.back()->worldPosition2D, victim, ground, Surface).territory;
        EXPECT_LT((Region(Both(killer, victim.territory)) - Region(after)).Share(), Tolerance);
        EXPECT_NEAR(Share(after), ShareOf(own) + ShareOf(theirs), 0.003);  // and a corridor
        EXPECT_EQ(Region(after).Pieces().size(), 1U);
        ExpectSound(after);
    }
}

}  // namespace
}  // namespace frelm
