/*
 * Shows the player's gains as a rising, fading label and plays coloured particle bursts. The one
 * label is reused: each AddZone cuts short the animation before it. Bursts are separate objects
 * that remove themselves, so several can play at once. OnCreate must have run before AddZone, as
 * it sets the camera and the colour.
 */
#include "game/hud/FXManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/config/Constants.h"
#include "game/match/Character.h"
#include "game/match/SpawnManager.h"
#include "game/skins/SkinManager.h"
#include "kit/theme/Theme.h"

namespace frelm {
namespace {

constexpr float SmallestGainShown = 0.01f;  // percent
constexpr float BurstSeconds = 10;

}  // namespace

void FXManager::OnCreate() {
    Instance = this;
    _camera = Camera::Main();
    references.addZoneText->Object().SetActive(false);
    const Skin& skin = *SkinManager::Instance->MainPlayerColor();
    // Kept apart from the label, whose own colour loses its alpha as it fades.
    _gainColor = skin.mainColor;
    references.addZoneText->outlineColor = ui::LegibleOn(skin.mainColor);
    references.addZoneText->shadowColor = skin.shadowColor;
}

void FXManager::AddZone(float add) {
    const Constants& tuning = Tuning();
    Text& label = *references.addZoneText;
    RectTransform& box = label.Box();
    // A share of 0.0342 reads +3.42%; 0.00002 would round to +0.00% and is raised to +0.01%.
    label.SetText(fmt::format("+{:.2f}%", std::max(add * 100, SmallestGainShown)));
    label.fontSize = static_cast<float>(tuning.FX_TextAnimationFontSize);
    label.color = _gainColor;
    label.Object().SetActive(true);
    // Taken once, so the label doesn't follow the player afterwards.
    box.SetScreenPosition(_camera->WorldToScreenPoint(Player().Object().Position()).XY());
    box.position.y += tuning.FX_TextAnimationStartY;

    // Otherwise the earlier sequence would go on moving the label, and its last step would hide
    // the new gain.
    _addTextAnimation.Kill();
    _addTextAnimation =
        Sequence(*this)
            .Append(box.MoveTo(box.position + Vec2{0, tuning.FX_TextAnimationDistanceY}, tuning.FX_TextAnimationTime))
            .Join(label.Fade(0, tuning.FX_TextAnimationTime).SetEase(Ease::InQuad))
            .Call([&label] { label.Object().SetActive(false); });
}

void FXManager::DeadPlayerParts(Color color, Vec3 position, Quat rotation) {
    Burst(references.deadPlayerParticlesPrefab, color, position, rotation);
}

void FXManager::PlopPlayerParts(Color color, Vec3 position, Quat rotation) {
    Burst(references.plopParticlesPrefab, color, position, rotation);
}

void FXManager::Burst(const Template& particles, Color color, Vec3 position, Quat rotation) {
    SceneObject& burst = Instantiate(particles);
    burst.SetPosition(position);
    burst.SetRotation(rotation);
    ParticleSystem& system = *burst.Get<ParticleSystem>();
    system.settings.startColor = color;
    system.After(BurstSeconds, [&burst] { burst.Destroy(); });
}

}  // namespace frelm
