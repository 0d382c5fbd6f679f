#pragma once

#include <vector>

#include "game/planet/Planet.h"

namespace frelm {

// For the boot scene, after the achievements: the planet manager of these planets, and the pool of meshes.
void BuildPlanetManager(std::vector<Planet> planets);

}  // namespace frelm
