/*
 * Builds the body of a flat zone from its outline, a wall on the spot and a slab from a background
 * triangulation, and animates both. Generate has to run first, as it creates the renderers that
 * the rest draws on. ShowSlab then fills in the mesh, its area and its copies, and Animation makes
 * the body rise. The old body hangs on oldZone until this one has both grown in and got triangles,
 * whichever comes last. The meshes and materials of slab and wall are borrowed from CustomPool and
 * returned in OnDestroy.
 */
#include "game/world/Zone3D.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Time.h"
#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/match/Character.h"
#include "game/planet/PlanetManager.h"
#include "game/skins/Skin.h"
#include "game/world/CustomPool.h"
#include "game/world/TriangulationAPI.h"
#include "kit/ColorUtils.h"

namespace frelm {
namespace {

constexpr float StartHeight = 0.2f;
constexpr float StencilNotEqual = 6;

// Both points must lie on the same side of the square: (0, 3) to (0, 7) does, (0, 3) to (2, 0)
// does not. The comparison is exact, so border points need coordinates of exactly 0 or FlatSize.
bool RunsAlongBorder(Vec2 a, Vec2 b) {
    const auto onBorder = [](float t) { return t == 0 || t == FlatSize; };
    return (a.x == b.x && onBorder(a.x)) || (a.y == b.y && onBorder(a.y));
}

PointPtr SurfaceAt(Vec2 flat, bool onBridge) {
    PointPtr point = ActualWorld().SampleSurface(flat / FlatSize);
    point->worldPosition2D = flat;
    point->holeyZonePoint = onBridge;
    return point;
}

// A keyhole that was built round a loop leaves it over a bridge to the seam, runs round the whole square, and comes
// back: its corners are keyhole points too. The ground on both sides of the bridge is the zone's, so it is shown as the
// square less the loop, with a wall round the loop alone.
std::optional<PointList> LoopOfKeyhole(const FlatZone& zone) {
    const PointList& points = zone.ZonePoints();
    if (!zone.IsHoley ||
        std::ranges::none_of(points, [](const PointPtr& p) { return p->holeyZonePoint && p->isCorner; }))
        return std::nullopt;
    PointList loop;
    std::ranges::copy_if(points, std::back_inserter(loop),
                         [](const PointPtr& p) { return !p->holeyZonePoint && !p->isEdgeOfTheWorld; });
    // Fewer than three points enclose nothing; the zone is then shown by its outline as it stands.
    if (loop.size() < 3) return std::nullopt;
    return loop;
}

}  // namespace

PointList Zone3D::AddOutsideWorldPointForJunction(const PointList& outline) {
    // In flat units, and about the planet's own grid. Edges along the border are split by its points.
    constexpr float LongestEdge = 1.2f;
    PointList result;
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
        const Point& point = *outline[i];
        const Vec2 from = outline[previous]->worldPosition2D;
        const Vec2 to = point.worldPosition2D;
        // An edge of 3 units gives CeilToInt(2.5) = 3 steps and so two points between; one of 1
        // unit gives a single step and none.
        const int steps = RunsAlongBorder(from, to) ? 1 : CeilToInt(Distance(from, to) / LongestEdge);
        // Always from the same end, so that the two banks of a bridge get the very same points.
        const bool forward = std::pair(from.x, from.y) < std::pair(to.x, to.y);
        for (int step = 1; step < steps; ++step) {
            // Going backward the fraction counts down, so the points still come in outline order:
            // with three steps it is 2/3 and then 1/3, measured from the far end.
            const float t = static_cast<float>(forward ? step : steps - step) / static_cast<float>(steps);
            result.push_back(SurfaceAt(forward ? Lerp(from, to, t) : Lerp(to, from, t),
                                       point.holeyZonePoint && outline[previous]->holeyZonePoint));
        }
        result.push_back(point.isEdgeOfTheWorld ? SurfaceAt(to, point.holeyZonePoint) : outline[i]);
    }
    return result;
}

void Zone3D::Generate(frelm::FlatZone& flatZone, std::shared_ptr<const VertexList> planetPoints,
                      std::function<void()> completed) {
    _flatZone = flatZone;
    Character& owner = *flatZone.Owner;
    CustomPool& pool = *CustomPool::Instance;
    const float height = Tuning().ZoneDisplacement;
    surfaceSize = oldZone ? oldZone->surfaceSize : 0;

    body_renderer = Object().Add<MeshRenderer>(pool.GetMesh(), pool.GetMaterial("zone-slab"));
    body_renderer->material->floats = {{"_Stencil", static_cast<float>(owner.OwnerId + 1)},
                                       {"_StencilComp", StencilNotEqual},
                                       {"_Metallic", 0},
                                       {"_Gloss", 0.469703f},
                                       {"_hight", height},
                                       {"_lerp", 0},
                                       {"_startHight", StartHeight}};
    SceneObject& side = Object().AddChild("side");
    side.SetLayer(Layers::Zone3D);
    side_renderer = side.Add<MeshRenderer>(pool.GetMesh(), pool.GetMaterial("zone-wall"));
    side_renderer->material->floats = {{"_Stencil", static_cast<float>(owner.OwnerId + 1)},
                                       {"_StencilComp", StencilNotEqual},
                                       {"_hight", height - StartHeight},
                                       {"_lerp", StartHeight},
                                       {"_startHight", StartHeight}};
    ChangeZoneOwner();

    const std::optional<PointList> loop = LoopOfKeyhole(flatZone);
    const PointList outline = AddOutsideWorldPointForJunction(loop ? *loop : flatZone.ZonePoints());
    Triangulation2DParameters slab{.Points = std::move(planetPoints), .Boundary = VectorToVertex(outline)};
    if (loop) {
        const PointList square{SurfaceAt({0, 0}, false), SurfaceAt({FlatSize, 0}, false),
                               SurfaceAt({FlatSize, FlatSize}, false), SurfaceAt({0, FlatSize}, false)};
        // The loop that was put in as the boundary becomes the hole, and the square takes its
        // place.
        slab.Holes = {std::exchange(slab.Boundary, VectorToVertex(square))};
    }
    TriangulationAPI::Triangulate2DAsync(*this, std::move(slab),
                                         [this, completed = std::move(completed)](const auto& geometry) {
                                             // The slab may come after the animation has ended,
                                             // when Replace still found no triangles, so that is
                                             // tried again here. The callback goes last, because
                                             // it leads to a report of the new area and may start
                                             // the animation.
                                             ShowSlab(geometry);
                                             if (_hasGrownIn) Replace();
                                             completed();
                                         });
    // The wall follows the same outline as the slab, so that their rims meet, and is filled before
    // the collider takes its mesh.
    GenerateSide(outline, height);
    meshCollider = side.Add<MeshCollider>(side_renderer->mesh);

    // The player's stay for the end screens.
    if (owner.IA) owner.OnDestroyCallback.Subscribe(*this, [this] { Object().Destroy(); });
    owner.OnCheckExistCallback.Subscribe(*this, [this] { Object().Destroy(); });
    flatZone.OnNewOwner.Subscribe(*this, [this] { ChangeZoneOwner(); });
}

// A face's corner that it shares with the next face takes that one's normal, so that the wall is shaded round.
void Zone3D::GenerateSide(const PointList& outline, float displacement) {
    const auto top = [displacement](const Point& point) {
        return point.worldPosition3D + point.worldNormal * displacement;
    };
    std::vector<std::optional<Vec3>> normals(outline.size());  // of the face that ends at each point
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
        const Point& p = *outline[previous];
        const Point& c = *outline[i];
        // No wall stands along the border of the square or along a bridge; the empty normal makes
        // the second pass skip the face.
        if (RunsAlongBorder(p.worldPosition2D, c.worldPosition2D) || (p.holeyZonePoint && c.holeyZonePoint)) continue;
        // The order of the points decides the side: from (0, 0, 0) to (1, 0, 0) with the top 1 up
        // along z, the product of (1, 0, 0) and (1, 0, -1) is (0, 1, 0); walked the other way it
        // is (0, -1, 0).
        normals[i] = Cross(top(c) - top(p), c.worldPosition3D - top(p)).Normalized();
    }

    Mesh& wall = *side_renderer->mesh;
    for (std::size_t i = 0, previous = outline.size() - 1; i < outline.size(); previous = i++) {
        if (!normals[i]) continue;
        const Point& p = *outline[previous];
        const Point& c = *outline[i];
        const std::size_t next = i + 1;
        // The last face of the list keeps its own normal at both ends, as does one before a gap in
        // the wall or where the seam is touched.
        const bool round =
            next < outline.size() && normals[next] && !c.isEdgeOfTheWorld && !outline[next]->isEdgeOfTheWorld;
        const Vec3 end = round ? *normals[next] : *normals[i];
        // Each face gets four vertices of its own, in the order ground, top, ground, top, on which
        // Raise in WorldMapManager.cpp relies.
        const int first = wall.AddVertex(p.worldPosition3D, *normals[i], {}, Color::White);
        wall.AddVertex(top(p), *normals[i], {}, Color::Black);
        wall.AddVertex(c.worldPosition3D, end, {}, Color::White);
        wall.AddVertex(top(c), end, {}, Color::Black);
        wall.AddTriangle(first, first + 1, first + 2);
        wall.AddTriangle(first + 1, first + 3, first + 2);
    }
}

void Zone3D::ShowSlab(const std::optional<Geometry>& geometry) {
    const Constants& tuning = Tuning();
    MeshPtr& slab = body_renderer->mesh;
    if (geometry) {
        CustomPool::Instance->ReleaseMesh(std::exchange(slab, ToEngineMesh(*geometry, tuning.ZoneDisplacement)));
        if (tuning.Generate2DMesh) _debug_body_msh = ToEngineMesh(*geometry, tuning.ZoneDisplacement, true);
    } else if (oldZone) {
        // After a failure the old body's slab is copied, and with it the area measured below.
        // Without an old body the mesh stays empty.
        slab->AddMesh(oldZone->BodyMesh(), {}, {}, Vec3::One, Color::White);
    }
    surfaceSize = MeshArea::GetMeshArea(slab->Vertices(), slab->Triangles());
    minimap_renderer =
        AddSlabCopy("MinimapZone", Layers::MinimapZone,
                    {.shader = "zone-minimap", .colors = {{"_Color", playerColor}}, .floats = {{"_Shadow", -0.2f}}});
    if (tuning.GrassPlanet)
        AddSlabCopy("GrassZone", Layers::TransparentFX,
                    {.shader = "unlit", .colors = {{"_Color", {0, 0, tuning.GrassInverted ? 0.0f : 1.0f}}}});
}

MeshRenderer& Zone3D::AddSlabCopy(const std::string& name, Layer layer, Material material) {
    SceneObject& copy = Object().AddChild(name);
    copy.SetLayer(layer);
    // Shares the slab's mesh, so it must be made after ShowSlab has put that in place, and
    // OnDestroy returns the mesh just once.
    return copy.Add<MeshRenderer>(body_renderer->mesh, Share(std::move(material)));
}

void Zone3D::ChangeZoneOwner() {
    if (!_flatZone->Owner || !_flatZone->Owner->ColorItem) return;
    playerColor = _flatZone->Owner->ColorItem->zoneColor;
    body_renderer->material->colors = side_renderer->material->colors = {
        {"_Color", playerColor}, {"_ShadowColor", ColorUtils::GetShadowColor(playerColor, Tuning().ZoneShadow)}};
}

void Zone3D::SetRise(float slab, float wall) {
    body_renderer->material->floats["_lerp"] = slab;
    side_renderer->material->floats["_lerp"] = wall;
}

void Zone3D::Animation(float time) {
    const auto finish = [this] { Replace(); };
    if (time <= 0) {
        SetRise(1, 1);
        // Below 0, as Cancel asks for, the old body stays for one more frame's time; at 0 there is
        // no added delay.
        animationTween = Tweens::Delay(*this, time < 0 ? Time::Delta() : 0, finish);
        return;
    }
    if (oldZone) oldZone->DestroyZoneAnimation();
    // At value 0.5 the slab stands at 0.5 and the wall at 0.6, halfway from StartHeight, 0.2, to
    // 1.
    animationTween =
        Tweens::Value(*this, 0, 1, time, [this](float value) { SetRise(value, Lerp(StartHeight, 1, value)); })
            .SetEase(Ease::OutQuint)
            .OnComplete(finish);
}

// An old body stays while this one has no slab to show in its place.
void Zone3D::Replace() {
    _hasGrownIn = true;
    if (oldZone && !BodyMesh().Triangles().empty()) std::exchange(oldZone, nullptr)->Kill();
}

void Zone3D::DestroyZoneAnimation() {
    constexpr int AfterTheNewWall = 2451;
    side_renderer->material->queue = AfterTheNewWall;
    meshCollider->SetEnabled(false);
    // Ends the growth first, since its tween writes the same _lerp values as the one below.
    animationTween.Complete();
    destroyTween = Tweens::Value(*this, 1, 0.9f, Tuning().ZoneAnimationTime, [this](float value) {
                       SetRise(1, value);
                   }).SetEase(Ease::InQuad);
}

void Zone3D::Kill() {
    Object().Destroy();
}

void Zone3D::OnDestroy() {
    // A chain of old bodies goes link by link, each killing the one before it.
    if (oldZone) oldZone->Kill();
    oldZone = nullptr;
    // The pool may be gone already, and a body on which Generate never ran has no renderers.
    if (!CustomPool::Instance || !body_renderer) return;
    for (const auto& renderer : {body_renderer, side_renderer}) {
        CustomPool::Instance->ReleaseMesh(renderer->mesh);
        CustomPool::Instance->ReleaseMaterial(renderer->material);
    }
    CustomPool::Instance->ReleaseMesh(_debug_body_msh);
    if (minimap_renderer.IsReadable()) CustomPool::Instance->ReleaseMaterial(minimap_renderer->material);
}

}  // namespace frelm
