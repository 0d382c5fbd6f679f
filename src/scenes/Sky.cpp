/*
 * Makes what lies behind and around a scene's globe. AddSky hangs a quad and a mesh of stars on a
 * child of the camera, so that both go where it goes, and AddGlow hangs a ring on the globe. The
 * star and ring meshes have no area of their own: their texture coordinates tell apart vertices
 * that share a position.
 */
#include "scenes/Sky.h"

#include "engine/math/Random.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"
#include "kit/theme/Theme.h"

namespace frelm {
namespace {

// The shader takes a star's size and its place in the twinkle from the normal.
MeshPtr Stars() {
    constexpr int Count = 2600;
    auto mesh = std::make_shared<Mesh>();
    RandomStream chance;
    for (int i = 0; i < Count; ++i) {
        const Vec3 direction = chance.OnUnitSphere();
        // Cubing favours small stars: a chance of 0.5 becomes 0.125, which gives a size of about
        // 0.0026, near the lower end.
        const Vec3 look{Lerp(0.002f, 0.0065f, std::pow(chance.Value(), 3.0f)), chance.Range(0, 2 * Pi), 0};
        const int first = mesh->VertexCount();
        // All four corners lie at the same point on the unit sphere and differ only in the last
        // argument.
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}})
            mesh->AddVertex(direction, look, corner);
        mesh->AddTriangle(first, first + 1, first + 2);
        mesh->AddTriangle(first, first + 2, first + 3);
    }
    return mesh;
}

// Each angle has two vertices on the unit circle, marked 0 and 1: the even index is the inner one,
// the odd the outer.
MeshPtr Ring() {
    constexpr int Segments = 96;
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < Segments; ++i) {
        const float angle = 2 * Pi * static_cast<float>(i) / Segments;
        for (const float out : {0.0f, 1.0f}) mesh->AddVertex({std::cos(angle), std::sin(angle), 0}, {}, {out, 0});
    }
    for (int i = 0; i < Segments; ++i) {
        // The remainder closes the ring: after segment 95 comes 96 % 96 = 0, so the last pair
        // joins the first.
        const int next = 2 * ((i + 1) % Segments);
        mesh->AddTriangle(2 * i, 2 * i + 1, next);
        mesh->AddTriangle(next, 2 * i + 1, next + 1);
    }
    return mesh;
}

}  // namespace

void AddSky(Camera& camera, Layer layer) {
    SceneObject& sky = camera.Object().AddChild("sky");
    sky.SetLayer(layer);
    sky.SetLocalPosition(Vec3::Forward * (2 * camera.nearPlane));  // only so that it is never culled
    sky.Add<MeshRenderer>(Primitives::Quad(), Share({.shader = "sky",
                                                     .colors = {{"_Color", ui::Night}, {"_Low", ui::Dusk}},
                                                     .queue = Material::Sky,
                                                     .twoSided = true}));
    sky.Add<MeshRenderer>(Stars(), Share({.shader = "stars", .queue = Material::Transparent, .twoSided = true}));
}

SceneObject& AddGlow(SceneObject& globe) {
    SceneObject& glow = globe.AddChild("glow");
    glow.SetLayer(globe.GetLayer());
    glow.Add<MeshRenderer>(Ring(), Share({.shader = "glow",
                                          .colors = {{"_Color", Color::Hex(0x7FB8FF, 0.85f)}},
                                          .queue = Material::Transparent,
                                          .twoSided = true}));
    return glow;
}

}  // namespace frelm
