/*
 * Checks the meshes that PlanetManager holds once a match has ended, for a loss and for a win.
 * Both tests run on to the GameOver phase and two steps further before they compare the stored
 * meshes with the live planet's measures.
 */
#include "game/config/Constants.h"
#include "game/match/MatchFixture.h"
#include "game/planet/PlanetManager.h"
#include "game/world/WorldMapManager.h"

namespace frelm {
namespace {

class GameOverMeshesTest : public MatchFixture {
protected:
    static const std::vector<MeshData>& Stored() { return PlanetManager::Instance->GetPlanetData().meshData; }
    static const Planet::PlanetObject& World() { return *PlanetManager::Instance->actualPlanetObject; }
};

// The home screen shows the territory at its own height: the ground stays, and all that was raised rises further.
TEST_F(GameOverMeshesTest, ALossKeepsEachSlabAndWallRaisedToTheHomeHeight) {
    Begin();
    const std::size_t zones = TwinOf(player).Zones().size();
    ASSERT_GT(zones, 0U);
    Conductor().GameOver();
    Play("until /phase == GameOver; step 2");

    const std::vector<MeshData>& meshes = Stored();
    // Each zone leaves two meshes in turn, the slab at the even index and its wall at the odd one.
    ASSERT_EQ(meshes.size(), 2 * zones);
    const float ground = World().planetSize / 2;
    const float raised = ground + World().planetSize / Tuning().HomeZoneDisplacement;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const bool isSlab = i % 2 == 0;
        ASSERT_FALSE(meshes[i].triangles.empty()) << i;
        for (std::size_t v = 0; v < meshes[i].vertices.size(); ++v) {
            // A slab is raised throughout, while a wall's vertices alternate: 0 on the ground, 1
            // at the top, 2 on the ground again.
            const bool isTop = isSlab || v % 2 == 1;
            ASSERT_NEAR(meshes[i].vertices[v].Length(), isTop ? raised : ground, 0.2f) << i << " at " << v;
        }
    }
}

TEST_F(GameOverMeshesTest, AWinKeepsThePlanetsWholeShell) {
    Begin();
    Play("key M; until /phase == GameOver; step 2");
    // One mesh takes the place of the pairs of slab and wall.
    ASSERT_EQ(Stored().size(), 1U);
    EXPECT_EQ(Stored()[0].vertices, World().vertices100Percent);
    EXPECT_EQ(Stored()[0].triangles, World().triangles100Percent);
    EXPECT_TRUE(WorldMapManager::Instance->EndZoneRenderer());
}

}  // namespace
}  // namespace frelm
