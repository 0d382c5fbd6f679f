/*
 * Dresses the home screen in a skin and moves its camera between the home and the skin poses.
 * SetColors and ChangePlayerSkin first settle the main colour in SkinManager, then call
 * InstantiatePlayer, which swaps the figure, poses it and paints the interface. That order matters
 * because SetSpinning reads the main colour, not the skin passed in. On the world map the camera
 * moves relative to the figure, and follows it again after the return to the home pose.
 */
#include "engine/motion/Spline.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Controls.h"
#include "game/home/HomeManager.h"
#include "game/home/HomeUISkins.h"
#include "game/home/HomeWorldManager.h"
#include "game/home/UISKills.h"
#include "game/skins/SkinManager.h"
#include "kit/Rotate.h"
#include "kit/behaviours/FollowTarget.h"
#include "kit/theme/Theme.h"

namespace frelm {
namespace {

// In degrees. The camera looks along z, which is the way that a figure faces.
constexpr float TurnToCamera = 180;
constexpr float CreatureTurn = 150;
constexpr float MapPanelTurn = 160;

constexpr float MapLift = 0.55f;
constexpr float MapFigureScale = 1.5f;
constexpr float MapMoveSeconds = 0.5f;
constexpr float CreatureScale = 0.5f;
constexpr float CreatureDrop = 0.25f;

Quat Yaw(float degrees) {
    return Quat::AngleAxis(degrees, Vec3::Up);
}

}  // namespace

void HomeManager::SetColors(bool randomizeColor) {
    SkinManager& skins = *SkinManager::Instance;
    skins.Init();
    skins.SetMainPlayerColor(randomizeColor);
    InstantiatePlayer(*skins.MainPlayerColor());
}

void HomeManager::ChangePlayerSkin(const Skin& skin) {
    SkinManager::Instance->ForceMainPlayerColor(skin);
    InstantiatePlayer(skin);
}

void HomeManager::InstantiatePlayer(const Skin& colorItem) {
    if (currentSkin) {
        currentSkin->SetActive(false);  // so that no search finds its animator in this frame
        currentSkin->Destroy();
    }
    currentSkin = Instantiate(colorItem.SkinCubePrefab, references.homePlayerRenderer);
    for (auto* renderer : currentSkin->GetAllInChildren<MeshRenderer>()) renderer->castShadows = true;
    currentSkin->SetLayerRecursively({});
    PoseFigure(colorItem);
    SetSpinning(true);
    PaintInterface(colorItem);
    references.UISkills->ShowSkills(colorItem);
    if (onWorldMap) HomeWorldManager::Instance->StopAnimation(true);
}

void HomeManager::PoseFigure(const Skin& colorItem) {
    const bool creature = !colorItem.IsFree();
    // Also clears the turn left by the spin, so that a new figure starts from a known angle.
    references.homePlayerRenderer->SetRotation(Yaw(onWorldMap && HomeUISkins::Instance->IsOpen() ? MapPanelTurn : 0));
    currentSkin->SetLocalRotation(Yaw(onWorldMap ? 0 : creature ? CreatureTurn : TurnToCamera));
    currentSkin->SetLocalPosition(Vec3::Up * ((onWorldMap ? MapLift : 0) - (creature ? CreatureDrop : 0)));
    currentSkin->SetLocalScale(creature ? colorItem.homeScreenScale * CreatureScale : 1);
}

void HomeManager::SetSpinning(bool standing) {
    references.homePlayerRenderer->Get<Rotate>()->SetEnabled(standing &&
                                                             SkinManager::Instance->MainPlayerColor()->IsFree());
}

void HomeManager::PaintInterface(const Skin& colorItem) {
    for (Text* text : references.UIText) text->color = colorItem.shadowColor;
    for (Image* image : references.percentBarreShadow) image->color = colorItem.shadowColor;
    for (Image* image : references.percentBarreLight) image->color = colorItem.mainColor;
    references.inputFieldName->color = colorItem.mainColor;
    // Ink being the legible choice means a pale colour, which gets an ink outline; on others the
    // outline is clear.
    const bool pale = ui::LegibleOn(colorItem.mainColor) == ui::Ink;
    references.inputFieldName->outlineColor = pale ? ui::Ink : Color::Clear;
}

void HomeManager::MoveCameraForSkin(float duration) {
    // Halts the figure on its path, because MoveCamera reads its position once and aims there.
    if (onWorldMap) references.homePlayerContainer->Get<SplineFollower>()->followSpeed = 0;
    MoveCamera(*references.CameraPosSkin, duration, MapPanelTurn, 1, false);
}

void HomeManager::ReturnCameraForHome(float duration) {
    MoveCamera(*references.CameraPosHome, duration, 0, MapFigureScale, true);
}

void HomeManager::MoveCamera(const SceneObject& pose, float duration, float figureTurn, float figureScale,
                             bool thenFollow) {
    SceneObject& camera = references.homePlayerCamera->Object();
    // On the map the caller's duration gives way to a fixed 0.5 seconds.
    const float seconds = onWorldMap ? MapMoveSeconds : duration;
    const Vec3 origin = onWorldMap ? references.homePlayerContainer->Position() : Vec3::Zero;
    // Two sequences at once would pull the camera towards different poses.
    _cameraMove.Kill();
    const Sequence move = Sequence(camera)
                              .Append(Tweens::Move(camera, origin + pose.Position(), seconds))
                              .Join(Tweens::Rotate(camera, pose.Rotation(), seconds));
    _cameraMove = move;
    if (!onWorldMap) return;

    FollowTarget& follower = *camera.Get<FollowTarget>();
    // The follower is off during the move, or it would compete with the tween for the camera. The
    // closing call turns it on for the home pose and leaves it off for the skin pose.
    follower.SetEnabled(false);
    move.Join(Tweens::Rotate(*references.homePlayerRenderer, Yaw(figureTurn), seconds))
        .Join(Tweens::Scale(*references.homePlayerRenderer, figureScale, seconds))
        .Call([&follower, thenFollow] { follower.SetEnabled(thenFollow); });
}

}  // namespace frelm
