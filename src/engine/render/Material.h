#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace frelm {

// How a mesh is drawn, as plain data. The shader is the asset shaders/NAME.glsl, and the properties are its uniforms.
// "_StencilComp" (never 1, less 2, equal 3, ... not equal 6, always 8) tests the stencil against "_Stencil", and a
// "_StencilOp" of 2 writes that value.
struct Material {
    // Lower queues are drawn first. From Transparent on, materials blend and write no depth.
    static constexpr int Mask = 1900;
    static constexpr int Opaque = 2000;
    static constexpr int Sky = 2900;
    static constexpr int Transparent = 3000;

    std::string shader = "lit";
    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    int queue = Opaque;
    bool twoSided = false;
    bool stencilOnly = false;

    void SetColor(Color color) { colors["_Color"] = color; }
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr Share(Material material) {
    return std::make_shared<Material>(std::move(material));
}

// The run's one material of that shader with no properties, coloured by each renderer; sharing it lets equal meshes be
// drawn together.
const MaterialPtr& PlainMaterial(const std::string& shader = "lit", int queue = Material::Opaque);

}  // namespace frelm
