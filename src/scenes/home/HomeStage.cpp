/*
 * Builds the player, the camera with its sky, and the ground: a globe, or on the world map a road
 * along a generated path. BuildStage makes the player and camera first, because the ground
 * builders use them. The chosen builder sets the home and skin views, and the camera then starts
 * at the home view.
 */
#include "engine/render/Primitives.h"
#include "game/home/PathGenerator.h"
#include "kit/Rotate.h"
#include "kit/behaviours/FollowTarget.h"
#include "scenes/Sky.h"
#include "scenes/home/HomeParts.h"

namespace frelm::home {
namespace {

constexpr float GlobeRadius = 6;
constexpr float FigureHalfHeight = 0.5f;  // how far a model reaches below its origin

// An empty object that only marks a view. It is placed before it is turned, as the direction to
// the target depends on where it stands.
SceneObject& Pose(SceneObject& root, const std::string& name, Vec3 position, Vec3 target) {
    SceneObject& pose = root.AddChild(name);
    pose.SetPosition(position);
    pose.LookAt(target);
    return pose;
}

void BuildGlobe(HomeManager::References& home, HomeWorldManager& world, SceneObject& root) {
    home.CameraPosHome = &Pose(root, "home view", {0, 2.5f, -21}, {0, -1.1f, 0});
    home.CameraPosSkin = &Pose(root, "skin view", {0, 2.5f, -17}, {0, -2.3f, 0});
    home.homePlayerRenderer->SetLocalPosition(Vec3::Up * FigureHalfHeight);

    SceneObject& globe = root.AddChild("planet");
    // With its centre 6 below the origin and a radius of 6, the globe's top touches the origin,
    // where the player stands.
    globe.SetLocalPosition(Vec3::Up * -GlobeRadius);
    // The sphere has unit diameter, so the scale is the diameter, 12. The glow, as a child, grows
    // with it.
    globe.SetLocalScale(2 * GlobeRadius);
    world.references.PlanetSkinBgMeshRenderer =
        &globe.Add<MeshRenderer>(std::make_shared<Mesh>(Primitives::Sphere(96, 48)), PlainMaterial());
    AddGlow(globe);
}

// A flat strip of constant width that follows the path, raised a little above it. It is built from
// pairs of vertices, one pair per step.
MeshPtr Road(const Spline& path) {
    constexpr float Step = 0.8f;
    constexpr float HalfWidth = 1.3f;
    constexpr float Lift = 0.03f;
    auto road = std::make_shared<Mesh>();
    const auto at = [&path](float distance) { return path.EvaluatePosition(path.Travel(distance)) + Vec3::Up * Lift; };
    // Stops while a further step still fits, because the direction looks one step ahead. On a path
    // of length 10 the last pair lies at 8.8.
    for (int step = 0; static_cast<float>(step + 1) * Step < path.Length(); ++step) {
        const float distance = static_cast<float>(step) * Step;
        // The direction runs from the point before to the point after, which smooths bends. Its
        // cross product with up is level, so the road does not tilt sideways on a slope.
        const Vec3 side = Cross(Vec3::Up, at(distance + Step) - at(distance - Step)).Normalized() * HalfWidth;
        const int left = road->AddVertex(at(distance) - side, Vec3::Up);
        const int right = road->AddVertex(at(distance) + side, Vec3::Up);
        // The first pair has nothing behind it to join. The second has indices 2 and 3, and its
        // triangles reach back to 0 and 1.
        if (step == 0) continue;
        road->AddTriangle(left - 2, left, right);
        road->AddTriangle(left - 2, right, right - 2);
    }
    return road;
}

void BuildWorldMap(HomeManager::References& home, SceneObject& root) {
    home.CameraPosHome = &Pose(root, "home view", {0, 24, -33}, {0, 0, -4.4f});
    home.CameraPosSkin = &Pose(root, "skin view", {0, 9, -15}, {0, -2.9f, 0});
    home.homePlayerRenderer->SetLocalScale(1.5f);
    // The offset is the home view's position, so that view has to be made first.
    home.homePlayerCamera->Object().Add<FollowTarget>().references = {.target = home.homePlayerContainer,
                                                                      .offset = home.CameraPosHome->Position()};

    SceneObject& road = root.AddChild("path");
    auto& spline = road.Add<Spline>();
    auto& path = road.Add<PathGenerator>();
    path.References.Computer = &spline;
    path.PointCount = 1500;
    path.MinimumDistance = 9;
    path.LeftRightVariation = 1.6f;
    // The settings above have to be in place by now, and the road's mesh and the follower below
    // need the finished spline.
    path.Generate();
    road.Add<MeshRenderer>(Road(spline), PlainMaterial()).propertyColor = Color::Hex(0xFFE9B8);

    auto& follower = home.homePlayerContainer->Add<SplineFollower>();
    follower.spline = spline;
    // Off to begin with, so the player does not set out along the path as soon as the scene is
    // built.
    follower.SetEnabled(false);
}

}  // namespace

void BuildStage(HomeManager& home, HomeWorldManager& world) {
    SceneObject& root = home.Object();
    HomeManager::References& references = home.references;
    // Both managers share this one container.
    references.homePlayerContainer = world.references.playerContainer = &root.AddChild("player");
    references.homePlayerRenderer = &references.homePlayerContainer->AddChild("figure");
    references.homePlayerRenderer->Add<Rotate>().eulerAngles = {0, 30, 0};

    Camera& camera = root.AddChild("camera").Add<Camera>();
    camera.fieldOfView = 40;
    references.homePlayerCamera = &camera;
    AddSky(camera);
    if (home.onWorldMap) {
        BuildWorldMap(references, root);
    } else {
        BuildGlobe(references, world, root);
    }
    // Only now is CameraPosHome set, whichever ground was built.
    camera.Object().SetPosition(references.CameraPosHome->Position());
    camera.Object().SetRotation(references.CameraPosHome->Rotation());
}

}  // namespace frelm::home
