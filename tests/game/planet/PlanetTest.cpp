/*
 * Tests the baked points of the planets and the manager that loads them. Look-ups by surface
 * coordinate are compared with a brute-force search and with rays cast at the planet, and the bake
 * is checked for its area, point count and spacing. The remaining tests follow ownership of the
 * data: selecting a world loads its points and releases those of the one before.
 */
#include "engine/physics/Physics3D.h"
#include "game/config/Layers.h"
#include "support/PlanetFixture.h"

namespace frelm {
namespace {

using PlanetTest = PlanetFixture;

TEST_F(PlanetTest, TheLookUpFindsTheNearestStoredPointButNeverAcrossTheSeam) {
    RandomStream chance;
    for (int i = 0; i < 300; ++i) {
        const Vec2 uv{chance.Value(), chance.Value()};
        float nearest = INFINITY;
        for (const PointPtr& point : world.Data->PlanetPoints)
            nearest = std::min(nearest, Distance(point->uvcoordinate, uv));
        // Distances are compared instead of points, so two points equally near are both accepted.
        ASSERT_FLOAT_EQ(Distance(world.GetPointAtUVCoordinate(uv, true)->uvcoordinate, uv), nearest);
    }
    // On a sphere u = 0 and u = 1 meet, yet 0.999 must give the point at 1. Coordinates outside
    // the unit square end at its nearest corner.
    EXPECT_EQ(world.GetPointAtUVCoordinate({0.999f, 0.5f}, true)->uvcoordinate, (Vec2{1, 0.5f}));
    EXPECT_EQ(world.GetPointAtUVCoordinate({1.5f, 7}, true)->uvcoordinate, (Vec2{1, 1}));
    EXPECT_EQ(world.GetPointAtUVCoordinate({-1, -1})->uvcoordinate, (Vec2{0, 0}));
}

TEST_F(PlanetTest, ASampledPointIsWhereARayFindsThatCoordinate) {
    planets.CreatePlanetInGame();
    RandomStream chance;
    for (int i = 0; i < 300; ++i) {
        const Vec3 up = chance.OnUnitSphere();
        // Starts at twice the planet's radius and points inward, with just enough length to reach
        // the centre, so it meets the surface from outside.
        const RaycastHit hit = Physics::Raycast(up * world.planetSize, -up, world.planetSize, Layers::Planet);
        ASSERT_LT(Distance(world.SampleSurface(hit.uv)->worldPosition3D, hit.point), 1e-2);
    }
}

TEST_F(PlanetTest, EveryWorldIsBakedWithSpawnPointsThatKeepTheirDistance) {
    for (Planet& planet : planets.planetList) {
        for (Planet::PlanetObject* each : planet.Worlds()) {
            SCOPED_TRACE(each->planetName);
            each->Load();
            // planetSize is a diameter, and the expected area is that of a sphere 0.8 above the
            // surface, matched to within half a percent.
            const float shell = each->planetSize / 2 + 0.8f;
            EXPECT_NEAR(each->PlanetSurface / (4 * Pi * shell * shell), 1, 0.005);
            EXPECT_EQ(std::ssize(each->Data.value().PlanetPoints), each->planetMesh->VertexCount() + 4);
            const PointList& spawns = each->Data->ECSSpawnPoints;
            EXPECT_GT(spawns.size(), 300U);
            for (std::size_t i = 0; i < spawns.size(); ++i) {
                // Starting below i compares each pair once and skips a point's distance to itself.
                for (std::size_t j = 0; j < i; ++j)
                    ASSERT_GT(Distance(spawns[i]->worldPosition3D, spawns[j]->worldPosition3D), 3.99f);
            }
        }
    }
}

TEST_F(PlanetTest, OnlyTheSelectedWorldHoldsItsPoints) {
    // The address serves as a mark: if selecting the same world again reloaded its points, they
    // would most likely lie elsewhere.
    const Point* loaded = world.Data->PlanetPoints.front().get();
    planets.SelectPlanet(0, 0);
    EXPECT_FALSE(planets.IsSatellite());
    EXPECT_EQ(world.Data->PlanetPoints.front().get(), loaded);

    planets.SelectPlanet(1, 0);
    EXPECT_TRUE(planets.IsSatellite());
    EXPECT_FALSE(world.Data);
    EXPECT_EQ(planets.actualPlanetObject->planetName, PlanetsData::GetLastPlanetSelected() + "_sat_0");
    EXPECT_EQ(PlanetsData::GetTotalPlanetUnlocked(), 1);
}

class PlanetManagerTest : public EngineTest {};

TEST_F(PlanetManagerTest, StartsWithNoWorldLoaded) {
    std::vector<Planet> planets = Planet::LoadAll();
    for (Planet& planet : planets) {
        // Loaded on purpose before the manager takes the list over, so that it has data to let go
        // of.
        for (Planet::PlanetObject* each : planet.Worlds()) each->Load();
    }
    Build([&planets] { SceneObject::Create("PlanetManager").Add<PlanetManager>().planetList = std::move(planets); });
    for (Planet& planet : PlanetManager::Instance->planetList) {
        for (const Planet::PlanetObject* each : planet.Worlds()) EXPECT_FALSE(each->Data) << each->planetName;
    }
}

TEST_F(PlanetTest, AWorldWithoutItsFileIsReportedAndFindsNothing) {
    Planet::PlanetObject lost{.planetName = "Lost"};
    lost.Load();
    EXPECT_TRUE(log.Contains("MISSING DATA File for Lost"));
    // A failed load leaves the world usable, and a look-up in it gives null instead of throwing.
    EXPECT_EQ(lost.GetPointAtUVCoordinate({0.5f, 0.5f}), nullptr);
}

}  // namespace
}  // namespace frelm
