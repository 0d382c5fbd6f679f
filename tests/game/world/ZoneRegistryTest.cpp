/*
 * Checks how territory becomes bodies in the scene: how a rebuilt zone replaces the one before it,
 * which meshes are stored when a match ends, and where walls stand. The flat outlines come from
 * the player's twin, and WorldMapManager turns them into Zone3D bodies over the following steps,
 * so the tests step the match between a change and its check. The last test hands the twin a
 * constructed outline directly and probes the resulting walls with rays.
 */
#include <algorithm>

#include "engine/physics/Physics3D.h"
#include "engine/scene/Scenes.h"
#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/match/MatchFixture.h"
#include "game/planet/PlanetManager.h"
#include "game/world/WorldMapManager.h"
#include "game/world/Zone3D.h"
#include "geometry/Capture.h"
#include "support/FlatFigures.h"

namespace frelm {
namespace {

class ZoneRegistryTest : public MatchFixture {
protected:
    static const std::vector<MeshData>& Stored() { return PlanetManager::Instance->GetPlanetData().meshData; }
    static const Planet::PlanetObject& World() { return *PlanetManager::Instance->actualPlanetObject; }

    // A zone can have several bodies while a rebuild is under way. The order is that of the scene
    // search, and the first test counts on the newest body being last.
    static std::vector<Zone3D*> BodiesOf(const Handle<FlatZone>& zone) {
        auto bodies = Scenes::FindAll<Zone3D>();
        std::erase_if(bodies, [&zone](const Zone3D* body) { return body->FlatZone() != zone; });
        return bodies;
    }

    static float Rise(const Zone3D& body) { return body.Object().Get<MeshRenderer>()->material->floats.at("_lerp"); }
};

TEST_F(ZoneRegistryTest, ARebuildThatIsOvertakenIsShownAsItStandsAndACutNeedsNoGrowth) {
    Begin();
    const Handle<FlatZone> zone = TwinOf(player).Zones().front();
    const float score = player->Score();
    WorldMapManager& map = *WorldMapManager::Instance;
    map.RefreshFlatZones(*player, {zone}, {}, false);
    map.RefreshFlatZones(*player, {zone}, {}, false);
    // The body already standing and one for each of the two refreshes, since no step has yet run
    // to clear any away.
    ASSERT_EQ(BodiesOf(zone).size(), 3U);
    Step(2);
    const auto overtaken = BodiesOf(zone);
    ASSERT_EQ(overtaken.size(), 2U);
    EXPECT_EQ(Rise(*overtaken.front()), 1);
    EXPECT_LT(Rise(*overtaken.back()), 1);
    // The growth time is in seconds and becomes steps at 60 a second, with two to spare for the
    // old body to go.
    Step(RoundToInt(Tuning().ZoneAnimationTime * 60) + 2);
    ASSERT_EQ(BodiesOf(zone).size(), 1U);
    EXPECT_EQ(Rise(*BodiesOf(zone).front()), 1);
    EXPECT_NEAR(player->Score(), score, 1e-5);

    // The last argument marks a cut: three steps later the new body stands alone at full height,
    // with no growth to wait for.
    map.RefreshFlatZones(*player, {zone}, {}, true);
    Step(3);
    ASSERT_EQ(BodiesOf(zone).size(), 1U);
    EXPECT_EQ(Rise(*BodiesOf(zone).front()), 1);
    EXPECT_NEAR(map.GetScorePercent(*player), score, 1e-5);
}

// The home screen shows the territory at its own height: the ground stays, and all that was raised rises further.
TEST_F(ZoneRegistryTest, ALossKeepsEachSlabAndWallRaisedToTheHomeHeight) {
    Begin();
    const std::size_t zones = TwinOf(player).Zones().size();
    ASSERT_GT(zones, 0U);
    Conductor().GameOver();
    Play("until /phase == GameOver; step 2");

    const std::vector<MeshData>& meshes = Stored();
    ASSERT_EQ(meshes.size(), 2 * zones);
    const float ground = World().planetSize / 2;
    // HomeZoneDisplacement is a divisor, so a larger setting gives a lower rise.
    const float raised = ground + World().planetSize / Tuning().HomeZoneDisplacement;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        // Slabs and walls alternate, and a wall's vertices alternate between foot and top. In mesh
        // 1, a wall, vertex 2 lies on the ground and vertex 3 at the raised height, while in mesh
        // 0 all vertices are raised.
        const bool isSlab = i % 2 == 0;
        ASSERT_FALSE(meshes[i].triangles.empty()) << i;
        for (std::size_t v = 0; v < meshes[i].vertices.size(); ++v) {
            const bool isTop = isSlab || v % 2 == 1;
            ASSERT_NEAR(meshes[i].vertices[v].Length(), isTop ? raised : ground, 0.2f) << i << " at " << v;
        }
    }
}

TEST_F(ZoneRegistryTest, AWinKeepsThePlanetsWholeShell) {
    Begin();
    Play("key M; until /phase == GameOver; step 2");
    ASSERT_EQ(Stored().size(), 1U);
    EXPECT_EQ(Stored()[0].vertices, World().vertices100Percent);
    EXPECT_EQ(Stored()[0].triangles, World().triangles100Percent);
    EXPECT_TRUE(WorldMapManager::Instance->EndZoneRenderer());
}

// Whatever a keyhole's bridge runs across is the zone's own ground: a wall there would be taken for its rim by the rays
// of its owner's exits and by rivals' trench probes.
TEST_F(ZoneRegistryTest, AKeyholeIsWalledRoundItsLoopAlone) {
    Begin();
    MirrorCharacter& twin = TwinOf(player);
    twin.Adopt(Figures::Block({{0, 60}, {100, 100}}));
    // The trail goes down from the zone's edge at 60, along 20 and up again. What it encloses is
    // the larger part of the free ground, so the rest is taken and the inside stays free as a
    // hole.
    Capture::Outing outing = Figures::OutingAlong(twin.Shapes(), {{10, 60}, {10, 20}, {90, 20}, {90, 60}});
    // A bridge needs room beside it, which a point every quarter of a unit leaves none of.
    PointList& trail = outing.trail.front();
    // Each pass removes three points and keeps the next: of points 0 to 9, the ones left are 0, 4,
    // 8 and 9. The limit at size - 1 spares the last point, where the trail meets the zone again.
    for (std::size_t i = 1; i + 1 < trail.size(); ++i)
        trail.erase(trail.begin() + i, trail.begin() + std::min(i + 3, trail.size() - 1));
    twin.Adopt(Capture::Construct(twin.Shapes(), outing, Figures::Surface));
    for (const auto& zone : twin.Zones()) player->AddZone(*zone);
    Step(30);

    ASSERT_EQ(twin.Zones().size(), 1U);
    const PointList& outline = twin.Zones().front()->ZonePoints();
    const auto bridge = std::ranges::find_if(outline, [](const PointPtr& p) { return p->holeyZonePoint; });
    // The point before the bridge is read below, so the bridge must not open the outline.
    ASSERT_TRUE(bridge != outline.begin() && bridge != outline.end());
    ASSERT_EQ((*bridge)->worldPosition2D.x, 0) << "over to the western edge";
    // Corners of the square are passed over, so this finds the edge point from which the bridge
    // runs back to the loop.
    const auto comeBack =
        std::find_if(bridge + 1, outline.end(), [](const PointPtr& p) { return p->holeyZonePoint && !p->isCorner; });
    ASSERT_NE(comeBack, outline.end());
    ASSERT_NE(comeBack + 1, outline.end());
    // The loop's points at the two ends of the bridge.
    const Vec2 from = (*(bridge - 1))->worldPosition2D;
    const Vec2 to = (*(comeBack + 1))->worldPosition2D;

    const auto walls = [](Vec2 a, Vec2 b) {
        const auto above = [](Vec2 flat) {
            const PointPtr ground = Figures::Surface(flat / FlatSize);
            // Half the zone's height puts the ray midway up a wall, clear of both the ground and
            // the top.
            return ground->worldPosition3D + ground->worldNormal * (Tuning().ZoneDisplacement / 2);
        };
        const Vec3 start = above(a);
        const Vec3 way = above(b) - start;
        return Physics::RaycastAll(start, way.Normalized(), way.Length(), Layers::Zone3D).size();
    };
    constexpr float Across = 0.08f;  // of each bridge, whose two run further apart than that
    // Near the western edge, midway, and just short of the loop, each probed across both runs of
    // the bridge.
    for (const float x : {0.5f, 5.0f, from.x - 0.5f}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(walls({x, from.y - Across}, {x, from.y + Across}), 0U);
        EXPECT_EQ(walls({x, to.y - Across}, {x, to.y + Across}), 0U);
    }
    const float between = (from.y + to.y) / 2;
    EXPECT_EQ(walls({from.x - Across, between}, {from.x + Across, between}), 1U) << "where the bridge left the loop";
    // The old zone's edge is now the upper side of the loop. Finding its wall shows that the rays
    // do hit walls, so the zeros above mean something.
    EXPECT_EQ(walls({50, 60 - Across}, {50, 60 + Across}), 1U);
}

}  // namespace
}  // namespace frelm
