#pragma once

#include "game/skins/FreeSkinPanel.h"

namespace frelm {

// The panel hides its object once the scene is built.
FreeSkinPanel& BuildFreeSkinPanel(SceneObject& canvas);

}  // namespace frelm
