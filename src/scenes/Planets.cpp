/*
 * Creates the mesh pool and the planet manager, and gives the manager its planets and their plain
 * materials.
 */
#include "scenes/Planets.h"

#include "engine/storage/Resources.h"
#include "game/planet/PlanetManager.h"
#include "game/world/CustomPool.h"
#include "scenes/skins/SkinLooks.h"

namespace frelm {

void BuildPlanetManager(std::vector<Planet> planets) {
    SceneObject::Create("CustomPool").Add<CustomPool>();
    auto& manager = SceneObject::Create("PlanetManager").Add<PlanetManager>();
    manager.planetList = std::move(planets);
    // Goes over the manager's list, as the parameter has just been moved from.
    for (Planet& planet : manager.planetList) {
        for (const Planet::PlanetObject* world : planet.Worlds()) Resources::Open(world->DataAssetName());
    }
    // Both grounds are drawn from this one landscape; the minimap takes only its ground colour.
    const SkinLooks::Landscape plain{.ground = Color::Hex(0xEEF1FF), .dots = Color::Hex(0xDDE1F6)};
    manager.planetMaterial = SkinLooks::Ground(plain, 42);
    manager.gameoverMaterial = SkinLooks::Ground(plain, 24);
    manager.minimapMaterial = Share({.colors = {{"_Color", plain.ground}}});
}

}  // namespace frelm
