#include "game/world/Trail3D.h"

#include <algorithm>

#include "engine/physics/Physics3D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/config/Constants.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/match/Character.h"
#include "game/world/CustomPool.h"

namespace frelm {
namespace {

constexpr int FaceCount = 3;  // left, top, right
constexpr float FlamesPerSection = 10;

}  // namespace

void Trail3D::SetUp() {
    if (bodyRenderer) return;
    CustomPool& pool = *CustomPool::Instance;
    bodyRenderer = Object().Get<MeshRenderer>();
    bodyRenderer->mesh = pool.GetMesh();
    bodyRenderer->material = pool.GetMaterial(*bodyRenderer->material);
    innerRenderer =
        &Object().AddChild("Inner").Add<MeshRenderer>(pool.GetMesh(), pool.GetMaterial(*bodyRenderer->material));
    for (ParticleSystem* flames : TrailFirePartcleSystems) flames->shape = bodyRenderer->mesh;
}

void Trail3D::OnDestroy() {
    Owner = nullptr;
    targetDrawing = nullptr;
    shapes.clear();
    if (!CustomPool::Instance) return;
    for (const MeshRenderer* renderer : {bodyRenderer, innerRenderer}) {
        CustomPool::Instance->ReleaseMesh(renderer->mesh);
        CustomPool::Instance->ReleaseMaterial(renderer->material);
    }
}

void Trail3D::SetMaterials(const MaterialPtr& body, const MaterialPtr& inner) {
    SetUp();
    *bodyRenderer->material = *body;
    *innerRenderer->material = *inner;
}

void Trail3D::SetColor(Color color) {
    SetUp();
    bodyRenderer->material->SetColor(color);
    innerRenderer->material->SetColor(color);
}

void Trail3D::StartDrawing(SceneObject& target) {
    Follow(target);
    AddPoint(target.Position() - target.Forward() * startForward, target.Rotation());
}

void Trail3D::RedrawFromList(const std::vector<PointRotation>& sections) {
    for (const auto& [point, rotation] : sections) AddPoint(point, rotation);
}

void Trail3D::Clear() {
    SetUp();
    for (const Shape& shape : std::exchange(shapes, {})) {
        if (shape.collider) shape.collider->Object().Destroy();
    }
    bodyRenderer->mesh->Clear();
    innerRenderer->mesh->Clear();
}

void Trail3D::Update() {
    if (!targetDrawing) return;
    const Vec3 position = targetDrawing->Position();
    distancePointsCounter += Distance(std::exchange(lastPosition, position), position);
    if (distancePointsCounter >= Tuning().TrailDistancePoint) AddPoint(position, targetDrawing->Rotation());
}

Trail3D::Section Trail3D::SectionAt(Vec3 position, Quat rotation) const {
    const float half = shapeSizeSide / 2;
    const float bottom = offsetY - shapeAddSizeDown;
    const float top = offsetY + shapeSizeUp;
    const auto corner = [&](float x, float y) { return position + rotation * Vec3{x, y, offsetZ}; };
    return {corner(-half, bottom), corner(-half, top), corner(half, top), corner(half, bottom)};
}

void Trail3D::AddPoint(Vec3 position, Quat rotation) {
    SetUp();
    const Section section = SectionAt(position, rotation);
    const Vec3 centre = (section[0] + section[2]) / 2;
    const bool isFirst = shapes.empty();
    BeginShapeIfDue(centre, rotation);
    if (!isFirst) tileU += Distance(position, _pointsAndRotations.back().Point) * tileUVX;
    _pointsAndRotations.push_back({position, rotation});
    distancePointsCounter = 0;

    AddFaces(section, rotation);
    if (isFirst) AddCap(section, rotation);
    shapes.back().end = centre;
    shapes.back().endUVX = tileU;
    ResizeCollider(shapes.back());

    if (!Owner || !Owner->Fever()) return;
    IgniteFire();
    for (ParticleSystem* flames : TrailFirePartcleSystems)
        flames->settings.rate = FlamesPerSection * static_cast<float>(_pointsAndRotations.size());
}

// Two vertices for each face, joined to those of the section before. The mesh only ever grows.
void Trail3D::AddFaces(const Section& section, Quat rotation) {
    Mesh& mesh = *bodyRenderer->mesh;
    const std::array normals{rotation * -Vec3::Right, rotation * Vec3::Up, rotation * Vec3::Right};
    const auto uv = [this](int corner) {
        return generateUVs ? Vec2{tileU, static_cast<float>(corner) / FaceCount} : Vec2{};
    };
    for (int face = 0; face < FaceCount; ++face) {
        const int now = mesh.AddVertex(section[face], normals[face], uv(face));
        mesh.AddVertex(section[face + 1], normals[face], uv(face + 1));
        const int before = now - 2 * FaceCount;
        if (before < 0) continue;
        mesh.AddTriangle(before + 1, before, now);
        mesh.AddTriangle(before + 1, now, now + 1);
    }
}

void Trail3D::AddCap(const Section& section, Quat rotation) {
    const Vec3 back = rotation * -Vec3::Forward;
    innerRenderer->mesh->AddFace(section[1], section[2], section[0], back);
    innerRenderer->mesh->AddFace(section[0], section[2], section[3], back);
}

// A new segment begins where the last one ends, so that nothing slips between them.
void Trail3D::BeginShapeIfDue(Vec3 centre, Quat rotation) {
    shapeCutTimeProcess -= Time::Delta();
    if (!shapes.empty() && shapeCutTimeProcess > 0) return;
    if (!shapes.empty()) {
        shapes.back().rotation = Slerp(shapes.back().rotation, rotation, 0.5f);
        ResizeCollider(shapes.back());
    }
    const Vec3 start = shapes.empty() ? centre : shapes.back().end;
    shapes.push_back({.start = start, .end = start, .startUVX = tileU, .endUVX = tileU, .rotation = rotation});
    shapeCutTimeProcess = shapeCutTime;
}

void Trail3D::ResizeCollider(Shape& shape) {
    const float length = Distance(shape.start, shape.end);
    if (!generateColliders || length < MinDirectionLength) return;
    if (!shape.collider) {
        SceneObject& object = Object().AddChild("Shape");
        object.SetLayer(Object().GetLayer());
        shape.collider = &object.Add<BoxCollider>();
    }
    SceneObject& box = shape.collider->Object();
    box.SetPosition((shape.start + shape.end) / 2);
    box.SetRotation(shape.rotation);
    box.SetLocalScale({shapeSizeSide / 2, shapeSizeUp + shapeAddSizeDown, length});
}

void Trail3D::IgniteFire() {
    if (TrailFireFX) TrailFireFX->SetActive(true);
}

void Trail3D::ExtinguishFire() {
    if (TrailFireFX) TrailFireFX->SetActive(false);
    for (ParticleSystem* flames : TrailFirePartcleSystems) flames->Clear();
}

std::vector<Trail3D::Shape>::const_iterator Trail3D::ShapeOf(const Collider& collider) const {
    return std::ranges::find(shapes, &collider, &Shape::collider);
}

bool Trail3D::IsFreshSegment(const Collider& collider) const {
    constexpr float FreshLength = 2.5f;
    const auto shape = ShapeOf(collider);
    return shape != shapes.end() && (shapes.end() - shape <= 2 || tileU - shape->endUVX < FreshLength * tileUVX);
}

std::vector<Vec3> Trail3D::GetTrailPoints(const Collider& collider) const {
    const auto touched = ShapeOf(collider);
    if (touched == shapes.end()) return {};
    const std::ptrdiff_t last = crossEnemyZoneTrailIndex >= 0 ? crossEnemyZoneTrailIndex : touched - shapes.begin();
    std::vector<Vec3> places;
    for (std::ptrdiff_t i = 0; i <= last && i < std::ssize(shapes); ++i)
        places.push_back((shapes[i].start + shapes[i].end) / 2);
    return places;
}

void Trail3D::DestroyByCollider(const Collider& collider, std::function<void()> callback) {
    for (const Shape& shape : shapes) {
        if (shape.collider) shape.collider->SetEnabled(false);
    }
    const auto cut = ShapeOf(collider);
    if (cut == shapes.end()) return;
    StopDestroy();
    _killAnimationProcess = StartRoutine(Wipe(cut->startUVX, std::move(callback)));
}

Routine Trail3D::Wipe(float startU, std::function<void()> callback) {
    for (float wiped = 0;;) {
        wiped += Remote().DifficultyConfig.KillTrailSpeed * Time::Delta();
        for (const MeshRenderer* renderer : {bodyRenderer, innerRenderer}) {
            renderer->material->floats["_StartMask"] = startU;
            renderer->material->floats["_TileSubstract"] = wiped;
        }
        if (tileU <= startU + wiped) break;
        co_await NextFrame{};
    }
    if (callback) callback();
}

}  // namespace frelm
