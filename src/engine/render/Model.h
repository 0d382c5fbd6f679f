#pragma once

#include <string>

#include "engine/render/Renderer.h"

// Models are the entries of the asset models.json. Each is a list of parts:
//     {"shape": "box" | "ball" | "globe" | "cylinder" | "cone" | "diamond", "color": "#RRGGBB" | "main" | "shade",
//      "at": [x, y, z], "size": [x, y, z], "turn": [x, y, z], "mirror": true}
// or {"include": "another model"}. "mirror" adds the part again at -x; "main" and "shade" take the wearer's colours.
namespace frelm::Models {

struct Livery {
    Color main;
    Color shade;
};

bool Exists(const std::string& name);
// All parts as one mesh, shared by everything of that name and livery.
const MeshPtr& GetMesh(const std::string& name, Livery livery = {});
MeshRenderer& Show(SceneObject& object, const std::string& name, Livery livery = {});

}  // namespace frelm::Models
