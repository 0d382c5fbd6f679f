/*
 * Plays whole matches to check what territory does to the ground: the trenches dug where the
 * player crosses a rival's land, and the decorations that change with the owner. Both fixtures
 * steer characters by steps or to a position, then count what stands in the scene. Trenches are
 * found by their layer and through the player's digger, decorations by name among the pooled
 * objects, each sorted by whether it stands in the player's territory.
 */
#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/config/Layers.h"
#include "game/match/MatchFixture.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/Skin.h"
#include "game/world/DigController.h"
#include "game/world/SkinZoneECS.h"

namespace frelm {
namespace {

class TrenchTest : public MatchFixture {
protected:
    // Walks the player south into the middle of a new rival's territory.
    void EnterARival() {
        Begin();
        home = player->Object().Position();
        rival = AddBot(Near(0, -0.15f));
        middle = rival->Object().Position();
        Walk(rival, {1, 0}, 15);  // or it would stand on the player's trail
        WalkTo(player, middle);
    }

    // Looks through the whole scene, so parts of closed trenches are counted as well as those of
    // an open one.
    static std::vector<MeshRenderer*> TrenchParts() {
        auto parts = Scenes::FindAll<MeshRenderer>();
        std::erase_if(parts, [](const MeshRenderer* part) { return part->Object().GetLayer() != Layers::Dig; });
        return parts;
    }

    // Read through the player on each call, so a test that goes on after a revive asks the
    // controller the player refers to then.
    const DigController& Digger() const { return *player->references.DigController; }

    Vec3 home;
    Vec3 middle;
    Handle<Character> rival;
};

TEST_F(TrenchTest, AWalkThroughARivalLeavesOneTrenchFromRimToRimUntilHome) {
    EnterARival();
    EXPECT_EQ(Digger().OpenCount(), 1U);
    // Going on south takes the player out over the far rim, which turns the one open trench into a
    // closed one without removing its parts.
    Walk(player, {0, -1}, 60);
    EXPECT_EQ(Digger().OpenCount(), 0U);
    EXPECT_EQ(Digger().ClosedCount(), 1U);

    constexpr float Radius = 4;
    const auto parts = TrenchParts();
    EXPECT_EQ(parts.size(), 4U);
    for (const MeshRenderer* part : parts) {
        SCOPED_TRACE(part->Object().name);
        EXPECT_NEAR(part->GetBounds().Extents().Length(), Radius, 1);
        for (const Vec3 vertex : part->mesh->Vertices()) ASSERT_LT(Distance(vertex, middle), Radius + 1);
        // Stencil-only parts carry the rival's number, its OwnerId plus one, and the other parts
        // carry its zone colour.
        if (part->material->stencilOnly) {
            EXPECT_EQ(part->material->floats.at("_Stencil"), rival->OwnerId + 1);
        } else {
            EXPECT_EQ(part->material->colors.at("_Color"), rival->ColorItem->zoneColor) << "the walls are the slab's";
        }
    }

    // The turn to the west keeps the way home off the trail that the player has just laid going
    // south.
    Walk(player, {-1, 0}, 30);
    WalkTo(player, home);
    EXPECT_TRUE(TrenchParts().empty());
}

TEST_F(TrenchTest, ARivalsDeathFillsInTheTrenchesInItsTerritory) {
    EnterARival();
    // Without this check the empty result after the kill could also mean that nothing had been
    // dug.
    EXPECT_FALSE(TrenchParts().empty());
    Conductor().KillPlayerInstant(*player, *rival, "");
    Walk(player, {0, -1}, 5);
    EXPECT_TRUE(TrenchParts().empty());
}

TEST_F(TrenchTest, TrenchesWorkAfterARevive) {
    EnterARival();
    // The killer comes first and the victim second, so here the player dies, and key R then
    // revives it.
    Conductor().KillPlayerInstant(*rival, *player, "");
    Step();
    EXPECT_TRUE(TrenchParts().empty());
    Play("key R; step 60");
    WalkTo(player, middle);
    EXPECT_EQ(Digger().OpenCount(), 1U);
    Conductor().KillPlayerInstant(*player, *rival, "");
    Step();
    EXPECT_TRUE(TrenchParts().empty());
}

class DecorationTest : public MatchFixture {
protected:
    // Home is read before the first walk, since returning to it is what closes the loop. The
    // corners are flat coordinates, turned into places on the planet, and the last 90 steps give
    // the capture time to show.
    void Loop(const Handle<Character>& walker, const std::vector<Vec2>& corners) {
        const Vec3 home = walker->Object().Position();
        for (const Vec2 corner : corners)
            WalkTo(walker, PlanetManager::Instance->actualPlanetObject->SampleSurface(corner)->worldPosition3D);
        WalkTo(walker, home);
        Step(90);
    }

    int CoveredPoints() const {
        const Region ground(TwinOf(player).Shapes());
        return static_cast<int>(std::ranges::count_if(
            PlanetManager::Instance->actualPlanetObject->Data->ECSSpawnPoints,
            [&ground](const PointPtr& point) { return ground.DistanceTo(point->worldPosition2D) == 0; }));
    }

    // How many whose name holds that text stand in the player's territory, and how many outside it.
    std::pair<int, int> Standing(const std::string& name) const {
        // A distance of zero means that the point lies within the region.
        const Region ground(TwinOf(player).Shapes());
        std::pair<int, int> count;
        for (const auto& object : SkinZoneECS::Instance->Object().FindChild("Skin PoolContainer")->Children()) {
            if (!object->IsActive() || object->name.find(name) == std::string::npos) continue;
            // An object's forward points away from the ground, so the ray goes backwards to find
            // the planet under it. The uv of the hit, scaled by FlatSize, is its flat position,
            // and an object with no ground within 1 unit counts as outside.
            const RaycastHit below = Physics::Raycast(object->Position(), -object->Forward(), 1, Layers::Planet);
            ++(below && ground.DistanceTo(below.uv * FlatSize) == 0 ? count.first : count.second);
        }
        return count;
    }
};

TEST_F(DecorationTest, ACapturePlantsEveryPointItCoversAndACutClearsThoseItTakes) {
    Begin(R"(, "PellomirsConfigs": {"PlanetSkin": true})", R"({"SkinPref": "Wolf1", "WorldSkinPref": "Dunes"})");
    const int cacti = Standing("cactus").second;
    Loop(player, {Near(-0.15f, -0.3f), Near(0.15f, -0.3f)});
    const int covered = CoveredPoints();
    EXPECT_GT(covered, 20);
    // One pine for each covered point and none beyond the territory.
    EXPECT_EQ(Standing("pine in"), std::pair(covered, 0));
    EXPECT_EQ(Standing("on the ground").first, 0);
    EXPECT_LT(Standing("cactus").second, cacti);

    const int left = Standing("on the ground").second;
    // The bot starts south of the player's edge at -0.3 and turns at -0.22, inside the captured
    // land, so its loop takes a bite out of it.
    Loop(AddBot(Near(0, -0.42f)), {Near(-0.06f, -0.22f), Near(0.06f, -0.22f)});
    EXPECT_LT(CoveredPoints(), covered);
    EXPECT_EQ(Standing("pine in").first, CoveredPoints());
    EXPECT_LE(Standing("on the ground").second, left);
}

}  // namespace
}  // namespace frelm
