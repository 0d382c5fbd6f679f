#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/render/Renderer.h"

// What the renderer keeps in OpenGL. Private to the render module; a context must be current.
namespace frelm::Gpu {

// What every shader is told about the picture. The fields mirror the View block of shaders/common.glsl.
struct View {
    std::array<float, 16> viewProjection;
    std::array<float, 16> shadowProjection;
    Vec3 eye;
    float time = 0;
    Vec3 light;  // towards it
    float shadows = 0;
    Color fog = Color::Clear;  // alpha is the density
    Vec2 screen;
    Vec2 padding;
};

// So that a shader that does not compile stops the game at the start, not at its first use.
void CompileEveryShader();
void SetView(const View& view);
// Draws the items in their order; neighbours of one mesh and material go in one call.
void Draw(std::span<const DrawItem> items);

// Whether the machine can afford multisampling and a shadow map. FRELM_QUALITY=high or low overrides the guess.
bool IsHighQuality();

// A framebuffer of its own, remade when the size changes.
class Target {
public:
    enum class Kind { Plain, Multisampled, ShadowMap };

    explicit Target(Kind kind) : _kind(kind) {}
    unsigned Bind(int width, int height);

private:
    Kind _kind;
    unsigned _framebuffer = 0;
    std::array<unsigned, 2> _storage{};
    std::array<int, 2> _size{};
};

}  // namespace frelm::Gpu
