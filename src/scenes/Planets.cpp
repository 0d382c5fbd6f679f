#include "scenes/Planets.h"

#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "game/planet/PlanetManager.h"
#include "game/world/CustomPool.h"

namespace frelm {
namespace {

MaterialPtr Ground(float dotDensity) {
    return Share({.shader = "ground",
                  .colors = {{"_Color", Color::Hex(0xEEF1FF)}, {"_Dots", Color::Hex(0xDDE1F6)}},
                  .floats = {{"_DotDensity", dotDensity}}});
}

}  // namespace

void BuildPlanetManager() {
    SceneObject::Create("CustomPool").Add<CustomPool>();
    auto& manager = SceneObject::Create("PlanetManager").Add<PlanetManager>();
    manager.planetList = Planet::LoadAll();
    for (Planet& planet : manager.planetList) {
        for (const Planet::PlanetObject* world : planet.Worlds()) {
            if (!Files::Exists(Resources::Path(world->DataAssetName())))
                throw DataError("MISSING DATA File for " + world->planetName);
        }
    }
    manager.planetMaterial = Ground(42);
    manager.gameoverMaterial = Ground(24);
    manager.minimapMaterial = Share({.colors = {{"_Color", Color::Hex(0xEEF1FF)}}});
}

}  // namespace frelm
