/*
 * Puts a whole match together in code. BuildGame gathers the managers on one object, with the
 * pools as its children, and gives them their templates. It then makes the three cameras, and
 * after them the interface and the ad break, which need what was built before. The input comes
 * last because it looks up the joystick in the finished interface. The cameras are kept apart by
 * layers: what one of them alone should show sits on a layer that the others leave out.
 */
#include "scenes/match/GameScene.h"

#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Scenes.h"
#include "game/config/Constants.h"
#include "game/config/Layers.h"
#include "game/match/BotController.h"
#include "game/match/CameraBehaviours.h"
#include "game/match/CameraManager.h"
#include "game/match/GameManager.h"
#include "game/match/PlayerController.h"
#include "game/match/PoolManager.h"
#include "game/match/SpawnManager.h"
#include "game/planet/PlanetManager.h"
#include "game/territory/DebugSphere.h"
#include "game/world/DigManager.h"
#include "game/world/SkinZoneECS.h"
#include "game/world/WorldMapManager.h"
#include "kit/theme/Theme.h"
#include "scenes/Sky.h"
#include "scenes/hud/Hud.h"
#include "scenes/match/MatchTemplates.h"
#include "scenes/offers/Offers.h"

namespace frelm {
namespace {

float PlanetSize() {
    return ActualWorld().planetSize;
}

void BuildPools(SceneObject& managers) {
    const auto pool = [&managers](Template prefab, int size) -> ObjectPool& {
        // Takes the name before the next line moves prefab away; in the other order the pool would
        // be named after a moved-from string.
        auto& made = managers.AddChild(prefab.name + " Pool").Add<ObjectPool>();
        made.prefab = std::move(prefab);
        // One number sets both sizes, so the gem pool gets 4 for each.
        made.initialSize = made.reallocationSize = size;
        return made;
    };
    auto& pools = managers.Add<PoolManager>();
    pools.TrailObstaclePool = pool(MatchTemplates::Marker(), 128);
    pools.DestinationObjectPool = pool(MatchTemplates::Marker(), 24);
    pools.TrailColliderPool = pool(MatchTemplates::TrailPiece(), 24);
    pools.GemPool = pool(MatchTemplates::Gem(), 4);
}

void BuildSteering(SceneObject& managers) {
    auto& steering = managers.Add<SteeringManager>();
    steering.dangerEnvironment = managers.Add<SteeringEnvironment>();
    // The twin's danger seeker names its environment with this same string, so change both
    // together.
    steering.dangerEnvironment->label = "Danger";
    steering.SteeringPerceiver = managers.Add<SteeringPerceiver>();
    steering.SteeringPerceiver->environments = {steering.dangerEnvironment};
}

// Gives a camera its own sky and a glow the size of the planet, both on the given layer. The air
// is a separate root object, so it doesn't move with the camera.
void AddSkyAndAir(Camera& camera, Layer layer) {
    AddSky(camera, layer);
    SceneObject& air = SceneObject::Create("Air");
    air.SetLayer(layer);
    air.SetLocalScale(PlanetSize());
    AddGlow(air);
}

Camera& BuildFollowCamera() {
    auto& camera = SceneObject::Create("Main Camera").Add<Camera>();
    camera.fieldOfView = 62;
    camera.nearPlane = 5;
    // Leaves out the two layers of the minimap, and the layer that holds the end camera's own sky
    // and air.
    camera.layers = LayerMask::All().Without(Layers::Minimap | Layers::MinimapZone | Layers::GameOverCamera |
                                             Layers::TransparentFX);
    // Added switched off, so building the scene doesn't set the camera moving.
    camera.Object().Add<SmoothFollow>().SetEnabled(false);
    AddSkyAndAir(camera, Layers::Default);
    return camera;
}

Camera& BuildMinimapCamera() {
    auto& camera = SceneObject::Create("Minimap Camera").Add<Camera>();
    camera.depth = 2;
    // Half the planet plus a margin of 1: a planet of size 40 gives 21.
    camera.orthographicSize = PlanetSize() / 2 + 1;
    camera.layers = Layers::Minimap | Layers::MinimapZone;
    camera.Object().Add<CameraIgnoreFog>();
    // It looks straight down on the player, who is therefore the dot in the middle.
    for (int ring = 0; const Color color : {ui::Ink, ui::White}) {
        SceneObject& dot = camera.Object().AddChild("You");
        dot.SetLayer(Layers::Minimap);
        dot.SetLocalPosition(Vec3::Forward * 10);
        // On a planet of size 40 the first disc, in ink, is scaled to 4 and the white one to 2.6,
        // which leaves a dark rim around the white.
        dot.SetLocalScale(PlanetSize() * (ring == 0 ? 0.1f : 0.065f));
        // Both discs lie at the same distance, so the second gets a material order one higher to
        // be drawn over the first. The increment must stay behind the use of ring in the scale.
        dot.Add<MeshRenderer>(Primitives::Quad(), PlainMaterial("disc", Material::Transparent + ring++)).propertyColor =
            color;
    }
    return camera;
}

// The camera hangs under the container, so turning the container swings the camera with it.
Camera& BuildGameOverCamera(SceneObject& container) {
    auto& camera = container.AddChild("GameOver Camera").Add<Camera>();
    camera.Object().SetLocalRotation(Quat::AngleAxis(180, Vec3::Up));
    camera.depth = 1;
    camera.fieldOfView = 62;
    camera.nearPlane = 20;
    camera.lensShift = 0.3f;  // above the panel of the result
    camera.layers = Layers::GameOverCamera | Layers::AllCameras;
    AddSkyAndAir(camera, Layers::GameOverCamera);
    return camera;
}

void BuildDressing(SceneObject& managers) {
    SceneObject& grass = managers.AddChild("Grass");
    // The inverted grass is a child of the plain one and so moves with it.
    managers.Add<Grass>().references = {&grass.AddChild("Inverted"), &grass};
    SceneObject& rig = managers.AddChild("AR");
    managers.Add<ARManager>().references = {rig, rig.AddChild("AR Camera")};
}

}  // namespace

void BuildGame() {
    SceneObject& managers = SceneObject::Create("Managers");
    managers.Add<GameManager>().references = {&Tuning(), MatchTemplates::Coin()};
    managers.Add<SpawnManager>().references = {MatchTemplates::Contestant(), MatchTemplates::Twin()};
    managers.Add<WorldMapManager>();
    managers.Add<SkinZoneECS>();
    managers.Add<DigManager>();
    managers.Add<DebugSphere>();
    BuildPools(managers);
    BuildSteering(managers);
    BuildDressing(managers);

    Camera& follow = BuildFollowCamera();
    Camera& minimap = BuildMinimapCamera();
    SceneObject& turntable = SceneObject::Create("GameOver Turntable");
    // The first three are all plain scene objects, so a mix-up of their order would still compile.
    managers.Add<CameraManager>().references = {follow.Object(), minimap.Object(), turntable,
                                                BuildGameOverCamera(turntable)};

    BuildHud(minimap);
    BuildAdBreak();
    // Takes the first joystick found; front() needs at least one, so this has to stay after
    // BuildHud.
    managers.Add<InputManager>().joystick = Scenes::FindAll<Joystick>(Search::All).front();
}

}  // namespace frelm
