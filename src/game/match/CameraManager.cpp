/*
 * Places the follow camera and the minimap camera by the player each frame, and turns a third
 * camera about the planet once there is no player to follow. Init needs the spawned player and the
 * planet's bounds, and snaps the cameras into place; LateUpdate then eases them along. OnGameOver
 * swaps the active cameras and drops the player, which is what sends LateUpdate down its other
 * branch.
 */
#include "game/match/CameraManager.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/config/Constants.h"
#include "game/hud/UIManager.h"
#include "game/match/CameraBehaviours.h"
#include "game/match/Character.h"
#include "game/match/SpawnManager.h"
#include "game/planet/PlanetManager.h"
#include "game/territory/MirrorCharacter.h"

namespace frelm {
namespace {

// The way from the planet's centre to the middle of the contestant's ground.
Vec3 Heartland(const Character& character) {
    const auto& zones = character.references.MirrorCharacter->Zones();
    // Starting from the contestant's own position gives a usable direction even when it owns no
    // point at all.
    Vec3 sum = character.Object().Position();
    for (const PointPtr& point : ActualWorld().Data->PlanetPoints) {
        const bool owned = std::ranges::any_of(
            zones, [&point](const auto& zone) { return zone->IsPointInside(point->worldPosition2D); });
        // The weight is 1 at the equator, where v is 0.5, 0.5 at v = 1/6, and 0 at a pole.
        if (owned) sum += point->worldPosition3D * std::sin(point->uvcoordinate.y * Pi);  // points crowd at the poles
    }
    return sum;
}

}  // namespace

void CameraManager::OnCreate() {
    Instance = this;
    references.t_minimapCamera->SetActive(true);
    references.gameOverCamera->Object().SetActive(false);
}

void CameraManager::Init() {
    mainCharacter = SpawnManager::Instance->MainPlayer;
    const Vec3 extents = PlanetManager::Instance->GetPlanetBounds().Extents();
    maxBounds = std::max({extents.x, extents.y, extents.z}) / ActualWorld().minimapRatio;
    references.t_camera->Get<SmoothFollow>()->target = mainCharacter->references.playerContainer;
    // Full shares snap the camera instead of easing it. The minimap camera's height uses
    // maxBounds, so that must be set first.
    Follow(1, 1);
}

Vec3 CameraManager::GetPosition() const {
    const Vec3 offset = Screen::IsPortrait() ? Tuning().CameraPositionOffsetIPhoneX : Tuning().CameraPositionOffest;
    return mainCharacter->Object().TransformPoint(offset * _cameraDistance);
}

Quat CameraManager::GetRotation() const {
    return mainCharacter->Object().Rotation() * Quat::Euler(Tuning().CameraRotationOffestPortrait);
}

// It swings round the planet rather than cutting across, which after a revive far away would take it underground.
void CameraManager::Follow(float positionShare, float rotationShare) {
    SceneObject& camera = *references.t_camera;
    const Vec3 from = camera.Position();
    const Vec3 to = GetPosition();
    // Direction and height are blended apart. Halfway between two places 90 degrees apart, both
    // 100 from the centre, the camera is still 100 out, where a straight line would bring it down
    // to about 71.
    const Vec3 direction = positionShare >= 1 ? to : Slerp({}, Quat::FromTo(from, to), positionShare) * from;
    camera.SetPosition(direction.Normalized() * Lerp(from.Length(), to.Length(), positionShare));
    camera.SetRotation(Slerp(camera.Rotation(), GetRotation(), rotationShare));
    // Measured after the camera has moved, so that the shadows reach 20 units past the player.
    RenderSettings::Get().shadowDistance = Distance(camera.Position(), mainCharacter->Object().Position()) + 20;

    const SceneObject& player = mainCharacter->Object();
    references.t_minimapCamera->SetPosition(player.Position().Normalized() * (3 * maxBounds));
    // The player's forward serves as up, so the minimap turns with its heading.
    references.t_minimapCamera->LookAt(Vec3::Zero, player.Forward());
}

void CameraManager::LateUpdate() {
    constexpr float ZoomPerSecond = 0.6f;
    constexpr float TrailForFullZoom = 100;
    const Constants& tuning = Tuning();
    const float delta = Time::Delta();
    if (!mainCharacter) {
        SceneObject& container = *references.gameOverCameraContainer;
        container.SetRotation(Quat::AngleAxis(tuning.GameOverPlanetRotationSpeed * delta, Vec3::Up) *
                              container.Rotation());
        references.gameOverCamera->Object().SetLocalPosition(Vec3::Forward *
                                                             (maxBounds * tuning.GameOverCameraDistance));
        return;
    }
    const float away =
        mainCharacter->Drawing() ? Distance(mainCharacter->Object().Position(), mainCharacter->ExitPoint()) : 0;
    // The distance aims for 1 at home and up to 2 when the player is 100 units from its exit. At
    // 50 units the goal is 1.5, which takes about 0.8 seconds to reach from 1.
    _cameraDistance +=
        Clamp(1 + Clamp01(away / TrailForFullZoom) - _cameraDistance, -ZoomPerSecond * delta, ZoomPerSecond * delta);
    const float pace = delta * tuning.MoveSpeed * lerpFollowCamera;
    Follow(pace * tuning.CameraSmoothPosition, pace * tuning.CameraSmoothRotation);
}

void CameraManager::OnGameOver(float delay) {
    references.t_minimapCamera->SetActive(false);
    references.t_camera->SetActive(false);
    references.gameOverCamera->Object().SetActive(true);
    // This has to come before StopFollow, whose LateUpdate adds the first bit of spin to this
    // rotation.
    references.gameOverCameraContainer->SetRotation(Quat::Look(Heartland(Player())));
    StopFollow();
    UIManager::Instance->ShowGameOverPanel(delay);
}

void CameraManager::StopFollow() {
    mainCharacter = nullptr;
    RenderSettings::Get().shadowDistance = maxBounds * Tuning().GameOverCameraDistance * 1.1f;
    // With the player dropped, this call places the game-over camera at once instead of leaving it
    // where it was for a frame.
    LateUpdate();
}

}  // namespace frelm
