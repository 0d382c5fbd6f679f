#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

// The night sky with its stars, behind whatever that camera sees. The layer should be one that only it looks at.
void AddSky(Camera& camera, Layer layer = {});
// The air round a globe of unit diameter, on its layer.
SceneObject& AddGlow(SceneObject& globe);

}  // namespace frelm
