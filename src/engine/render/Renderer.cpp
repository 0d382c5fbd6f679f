/*
 * Keeps the list of renderers that are running and turns meshes, lines and trails into draw items.
 * OnEnable and OnDisable maintain the list that All() hands out, while Collect appends to the
 * caller's items. These items hold raw pointers, so they are good only while the mesh and material
 * behind them live.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/scene/Run.h"
#include "engine/scene/Time.h"

namespace frelm {
namespace {

struct Registry {
    std::vector<Renderer*> running;
    std::map<std::pair<std::string, int>, MaterialPtr> plainMaterials;
};

}  // namespace

// The reference stays good while the cache grows, as a std::map never moves its values.
const MaterialPtr& PlainMaterial(const std::string& shader, int queue) {
    MaterialPtr& material = Run::State<Registry>().plainMaterials[{shader, queue}];
    if (!material) material = Share({.shader = shader, .queue = queue, .twoSided = queue >= Material::Sky});
    return material;
}

const std::vector<Renderer*>& Renderer::All() {
    return Run::State<Registry>().running;
}

void Renderer::OnEnable() {
    _listedAt = All().size();
    Run::State<Registry>().running.push_back(this);
}

// The last renderer takes the freed place, so its _listedAt is set first. Removing A from A, B, C
// leaves C, B: the order is not kept.
void Renderer::OnDisable() {
    auto& running = Run::State<Registry>().running;
    running.back()->_listedAt = _listedAt;
    running[_listedAt] = running.back();
    running.pop_back();
}

Bounds MeshRenderer::GetBounds() const {
    const Bounds local = mesh ? mesh->GetBounds() : Bounds{};
    const Vec3 center = Object().TransformPoint(local.Center());
    // Starting at the centre keeps the world's origin out of the box. Corner 5, bits 1 and 4,
    // takes max x, min y, max z.
    Bounds world{center, center};
    for (int corner = 0; corner < 8; ++corner) {
        const auto pick = [&](int bit) -> const Vec3& { return (corner & bit) != 0 ? local.max : local.min; };
        world.Enclose(Object().TransformPoint({pick(1).x, pick(2).y, pick(4).z}));
    }
    return world;
}

void MeshRenderer::Collect(const Camera*, std::vector<DrawItem>& items) {
    if (!mesh || !material) return;
    const SceneObject& object = Object();
    items.push_back({mesh.get(), material.get(), object.Position(), object.Rotation(), object.WorldScale(),
                     propertyColor.value_or(Color::White), castShadows});
}

void LineRenderer::Collect(const Camera* camera, std::vector<DrawItem>& items) {
    if (points.size() < 2) return;
    // The item below points at _mesh, so it must be used before the next Collect refills it.
    _mesh.Clear();
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        const Vec3 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
        const float width = Lerp(startWidth, endWidth, static_cast<float>(i) / static_cast<float>(last));
        const Vec3 side = Cross(along, points[i] - camera->Object().Position()).Normalized() * (width / 2);
        _mesh.AddVertex(points[i] - side, {});
        _mesh.AddVertex(points[i] + side, {});
        if (i == 0) continue;
        _mesh.AddTriangle(2 * i - 2, 2 * i - 1, 2 * i);
        _mesh.AddTriangle(2 * i - 1, 2 * i + 1, 2 * i);
    }
    items.push_back({.mesh = &_mesh, .material = PlainMaterial("unlit", Material::Transparent).get(), .tint = color});
}

void TrailRenderer::LateUpdate() {
    if (Time::Delta() == 0) return;
    points.push_back(Object().Position());
    // At 1/64 s a frame and 0.5 seconds, the 33rd point pushes out the oldest, and 32 remain.
    if (static_cast<float>(points.size()) * Time::Delta() > seconds) points.erase(points.begin());
}

}  // namespace frelm
