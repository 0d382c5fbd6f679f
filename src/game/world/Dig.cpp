/*
 * Builds the visible trench that a digger leaves in a rival's zone, quad by quad as it moves. Each
 * step is joined to the one before it, which lengthens the top mask and whichever walls have
 * posts. A wall begins at CreateSide and ends at StopSide, and one side may do so repeatedly
 * within a single mesh. Meshes come from the pool and go back to it when the trench is destroyed.
 */
#include "game/world/Dig.h"

#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/match/Character.h"
#include "game/skins/Skin.h"
#include "game/territory/FlatZone.h"
#include "game/world/CustomPool.h"

namespace frelm {
namespace {

// Two triangles with three vertices of their own. StopSide counts on this to take back exactly one
// quad.
constexpr int VerticesPerQuad = 6;
constexpr float StencilAlways = 8;
constexpr float StencilReplace = 2;

// The corners go round it either way; it is seen from the side of its normal only.
void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    // The cross product of the diagonals shows which way the corners run. For a unit square
    // counted anticlockwise it is 2 along +z; if the normal is -z, swapping b and d turns the quad
    // round.
    if (Dot(Cross(c - a, d - b), normal) < 0) std::swap(b, d);
    mesh.AddFace(a, b, c, normal);
    mesh.AddFace(a, c, d, normal);
}

}  // namespace

Dig::Dig(frelm::FlatZone& zone, SceneObject& container)
    : _flatZone(zone), _zoneOwner(zone.Owner), _container(container) {
    // The walls are cut out of the owner's own slab, so they take its colour, and the light shades them.
    const Color color = _zoneOwner->ColorItem ? _zoneOwner->ColorItem->zoneColor : Color::White;
    sideMaterial = Share({.colors = {{"_Color", color}}});
    topMaterial = Share({.shader = "unlit",
                         .colors = {{"_Color", color}},
                         .floats = {{"_Stencil", static_cast<float>(_zoneOwner->OwnerId + 1)},
                                    {"_StencilComp", StencilAlways},
                                    {"_StencilOp", StencilReplace}},
                         .queue = Material::Mask,
                         .stencilOnly = true});
    _top = &CreateObject(" Top", topMaterial);
}

Dig::~Dig() {
    for (const auto& renderer : garbages) {
        // The container may have been destroyed first and taken the renderer with it.
        if (!renderer) continue;
        renderer->Object().SetActive(false);  // its mesh may be lent again before it is gone
        renderer->Object().Destroy();
        if (CustomPool::Instance) CustomPool::Instance->ReleaseMesh(renderer->mesh);
    }
}

Mesh& Dig::CreateObject(const std::string& suffix, const MaterialPtr& material, bool castShadows) {
    SceneObject& object = _container->AddChild(_container->name + suffix);
    object.SetLayer(Layers::Dig);
    MeshRenderer& renderer = object.Add<MeshRenderer>(CustomPool::Instance->GetMesh(), material);
    renderer.castShadows = castShadows;
    return *garbages.emplace_back(renderer)->mesh;
}

Dig::Post Dig::PostAt(Vec3 foot, Vec3 up) {
    return {foot, foot + up * Tuning().ZoneDisplacement};
}

Dig::Post Dig::EdgeOf(const Step& step, DigSide side) {
    return PostAt(step.position + step.right * (side == DigSide::Left ? -0.5f : 0.5f), step.up);
}

void Dig::CreateTop(Step step) {
    // Half a unit back: with up (0, 1, 0) and right (1, 0, 0) the shift is (0, 0, -0.5). This
    // first point only sets the start; the second draws the first quad.
    AddPoint({step.position + Cross(step.up, step.right) / 2, step.up, step.right});
    AddPoint(step);
}

void Dig::AddPoint(Step step) {
    // The new step must be stored before the walls grow, because ExtendWall takes its facing from
    // _lastStep.
    const std::optional<Step> previous = std::exchange(_lastStep, step);
    if (!previous) return;
    using enum DigSide;
    AddQuad(*_top, EdgeOf(*previous, Left).top, EdgeOf(step, Left).top, EdgeOf(step, Right).top,
            EdgeOf(*previous, Right).top, step.up);
    for (const DigSide side : {Left, Right}) ExtendWall(side, EdgeOf(step, side));
}

void Dig::ExtendWall(DigSide side, Post post) {
    Wall& wall = WallOf(side);
    // No posts means that the edge is outside, or came in at an unknown place; either way nothing
    // is drawn.
    if (wall.posts.empty()) return;
    const Post last = wall.posts.back();
    // Both walls face into the trench: the left one to the right, the right one to the left.
    AddQuad(*wall.mesh, last.foot, last.top, post.top, post.foot,
            side == DigSide::Left ? _lastStep->right : -_lastStep->right);
    wall.posts.push_back(post);
}

void Dig::CreateSide(DigSide side, std::optional<Vec3> first) {
    Wall& wall = WallOf(side);
    wall.open = true;
    if (!first || !_lastStep) return;
    // Its shadow falls into the trench. The masks only write the stencil, and cast none.
    if (!wall.mesh) wall.mesh = &CreateObject(side == DigSide::Left ? "Left" : "Right", sideMaterial, true);
    // The first post stands where the edge came in, and the wall runs from there to the edge of
    // the latest step.
    wall.posts = {PostAt(*first, _lastStep->up)};
    ExtendWall(side, EdgeOf(*_lastStep, side));
}

// An exit is noticed a little late, so the wall is first cut back to where the edge really left.
void Dig::StopSide(DigSide side, std::optional<Vec3> end, Vec3 forward) {
    Wall& wall = WallOf(side);
    if (end && !wall.posts.empty()) {
        // Each post dropped takes its quad along. With posts at 0, 1, 2 and 3 and the end at 1.5,
        // the last two go, and a new one is set at 1.5. Two posts, and so one quad, are left in
        // any case.
        for (; wall.posts.size() > 2 && Dot(forward, wall.posts.back().foot - *end) > 0; wall.posts.pop_back()) {
            const std::size_t kept = wall.mesh->Vertices().size() - VerticesPerQuad;
            wall.mesh->Truncate(kept, kept);
        }
        ExtendWall(side, PostAt(*end, _lastStep->up));
    }
    wall.open = false;
    // The finished stretch stays in the mesh; without its posts, the next one will not be joined
    // to it.
    wall.posts.clear();
}

void Dig::AddPointToMaskSide(Vec3 position, Vec3 up, Vec3 outward) {
    constexpr float Clearance = 0.02f;
    const Post post = PostAt(position + outward * Clearance, up);
    const std::optional<Post> last = std::exchange(_lastMaskPost, post);
    if (!last) return;
    if (!_sideMask) _sideMask = &CreateObject("Side Mask", topMaterial);
    // The mask stands 0.02 in front of the wall, and its cap reaches 0.04 back, to 0.02 behind the
    // wall's face.
    const Vec3 inward = outward * (-2 * Clearance);
    AddQuad(*_sideMask, last->foot, last->top, post.top, post.foot, outward);
    AddQuad(*_sideMask, last->top, last->top + inward, post.top + inward, post.top, up);
}

}  // namespace frelm
