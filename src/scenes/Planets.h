#pragma once

namespace frelm {

// For the boot scene, after the achievements: the planet manager and the pool of meshes.
void BuildPlanetManager();

}  // namespace frelm
