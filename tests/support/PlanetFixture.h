#pragma once

#include "game/planet/PlanetManager.h"
#include "game/world/CustomPool.h"
#include "support/EngineTest.h"

namespace frelm {

// The shipped planets and the pool of meshes, with the first world selected.
inline PlanetManager& SelectFirstWorld() {
    SceneObject::Create("CustomPool").Add<CustomPool>();
    Build([] { SceneObject::Create("PlanetManager").Add<PlanetManager>().planetList = Planet::LoadAll(); });
    PlanetManager::Instance->SelectPlanet(0, -1);
    return *PlanetManager::Instance;
}

// An anticlockwise ellipse in the flat world, on the selected world.
inline PointList FlatEllipse(Vec2 centre, Vec2 radii, int points) {
    PointList outline;
    for (int i = 0; i < points; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / static_cast<float>(points);
        const Vec2 flat = centre + Scale(radii, {std::cos(angle), std::sin(angle)});
        outline.push_back(PlanetManager::Instance->actualPlanetObject->SampleSurface(flat / FlatSize));
    }
    return outline;
}

class PlanetFixture : public EngineTest {
protected:
    PlanetManager& planets = SelectFirstWorld();
    Planet::PlanetObject& world = *planets.actualPlanetObject;
};

}  // namespace frelm
