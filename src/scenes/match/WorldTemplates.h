#pragma once

#include "engine/scene/SceneObject.h"

namespace frelm {

class Character;
class DigController;

// Its root has the Trail3D, and is on the layer of the bots' trails.
Template TrailTemplate();

// What a contestant and its twin need for cutting trenches. The contestant's body must be set.
DigController& AddDigRig(Character& character);
void AddDigProbes(SceneObject& twin);

}  // namespace frelm
