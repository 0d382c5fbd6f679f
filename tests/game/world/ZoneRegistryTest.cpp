#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/config/Constants.h"
#include "game/match/MatchFixture.h"
#include "game/planet/PlanetManager.h"
#include "game/world/WorldMapManager.h"
#include "game/world/Zone3D.h"

namespace frelm {
namespace {

class ZoneRegistryTest : public MatchFixture {
protected:
    static const std::vector<MeshData>& Stored() { return PlanetManager::Instance->GetPlanetData().meshData; }
    static const Planet::PlanetObject& World() { return *PlanetManager::Instance->actualPlanetObject; }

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
    ASSERT_EQ(BodiesOf(zone).size(), 3U);
    Step(2);
    const auto overtaken = BodiesOf(zone);
    ASSERT_EQ(overtaken.size(), 2U);
    EXPECT_EQ(Rise(*overtaken.front()), 1);
    EXPECT_LT(Rise(*overtaken.back()), 1);
    Step(RoundToInt(Tuning().ZoneAnimationTime * 60) + 2);
    ASSERT_EQ(BodiesOf(zone).size(), 1U);
    EXPECT_EQ(Rise(*BodiesOf(zone).front()), 1);
    EXPECT_NEAR(player->Score(), score, 1e-5);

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
    const float raised = ground + World().planetSize / Tuning().HomeZoneDisplacement;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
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

}  // namespace
}  // namespace frelm
