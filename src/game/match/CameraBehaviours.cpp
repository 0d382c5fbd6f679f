/*
 * Small camera helpers that act after the frame's movement or around a render: one follows a
 * target, one turns an object to the camera, one suspends fog, one copies a rotation with a lag,
 * and one switches a rig on or off.
 */
#include "game/match/CameraBehaviours.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/config/Constants.h"
#include "game/match/Character.h"
#include "game/match/SpawnManager.h"

namespace frelm {

void SmoothFollow::LateUpdate() {
    if (!target) return;
    const float ownYaw = Object().Rotation().EulerAngles().y;
    // DeltaAngle takes the short way round: from 350 to 10 degrees is +20. The clamp keeps a long
    // frame from overshooting. With a damping of 3 and a frame of 0.02 seconds, 6% of the turn is
    // made.
    const float yaw =
        ownYaw + DeltaAngle(ownYaw, target->Rotation().EulerAngles().y) * Clamp01(rotationDamping * Time::Delta());
    Vec3 position = target->Position() - Quat::AngleAxis(yaw, Vec3::Up) * Vec3::Forward * distance;
    position.y = Lerp(Object().Position().y, target->Position().y + height, heightDamping * Time::Delta());
    Object().SetPosition(position);
    Object().LookAt(target->Position());
}

void LookCamera::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    Object().SetRotation(camera->Object().Rotation());
    if (const auto& player = SpawnManager::Instance->MainPlayer)
        Object().SetLocalScale(Distance(player->Object().Position(), camera->Object().Position()) * size);
}

void CameraIgnoreFog::OnCreate() {
    auto& camera = *Object().Get<Camera>();
    // The fog setting is shared by all cameras, so it is saved just before this one draws and put
    // back right after.
    camera.BeforeRender.Subscribe(*this, [this] { _fog = std::exchange(RenderSettings::Get().fog, false); });
    camera.AfterRender.Subscribe(*this, [this] { RenderSettings::Get().fog = _fog; });
}

void LocalFollowTarget::SetPlayer(Character& player, SceneObject& container) {
    _player = player;
    _container = container;
}

void LocalFollowTarget::LateUpdate() {
    if (!_player || !_container) return;
    _container->SetLocalRotation(Lerp(_container->LocalRotation(), _player->references.playerContainer->LocalRotation(),
                                      Time::Delta() * RotationDamp));
}

void ARManager::OnFirstFrame() {
    references.Container->SetActive(Tuning().AR);
    references.MainCamera->SetActive(Tuning().AR);
}

}  // namespace frelm
