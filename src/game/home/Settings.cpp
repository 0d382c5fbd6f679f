/*
 * Runs the settings panel and the sliding settings bar. Each keeps its own open flag and one
 * animation, which is ended before the next one starts. The toggles change the state held by
 * SoundManager or VibrationUtils first and then redraw the icons from it.
 */
#include "game/home/Settings.h"

#include "engine/storage/Preferences.h"
#include "game/config/SoundManager.h"
#include "game/offers/PurchaseManager.h"
#include "kit/VibrationUtils.h"
#include "sdk/Tamblor.h"

namespace frelm {
namespace {

constexpr float PanelSeconds = 0.2f;
constexpr float ClosedPanelScale = 0.7f;
constexpr float BarSeconds = 0.3f;
constexpr float BarTravel = 90;
constexpr float GearTurn = -225;

// Expects at least two children, the icon for on before the one for off.
void ShowState(const SceneObject& icons, bool on) {
    icons.Children()[0]->SetActive(on);
    icons.Children()[1]->SetActive(!on);
}

}  // namespace

void Settings::OnFirstFrame() {
    UpdateSoundIcons();
    UpdateVibrationIcons();
}

void Settings::ToggleSettings() {
    SoundManager::Instance->Clic();
    SetOpen(!_open);
}

void Settings::SetOpen(bool open) {
    _open = open;
    CanvasGroup& panel = *References.Panel;
    panel.interactable = open;
    // The object has to be active for the fade to be seen, so opening switches it on first, while
    // closing switches it off in the last step of the sequence.
    if (open) {
        panel.Object().SetActive(true);
        panel.alpha = 0;
        References.Card->SetLocalScale(ClosedPanelScale);
    }
    // A closing sequence left running would switch the panel off after it had been opened again.
    _mainAnimator.Kill();
    _mainAnimator = Sequence(*this)
                        .Append(panel.Fade(open ? 1 : 0, PanelSeconds))
                        .Join(Tweens::Scale(*References.Card, open ? 1 : ClosedPanelScale, PanelSeconds)
                                  .SetEase(open ? Ease::OutBack : Ease::InQuad))
                        .Call([&panel, open] { panel.Object().SetActive(open); });
}

void Settings::QuitPopUp() {
    // The check matters because a toggle on a closed panel would open it.
    if (_open) ToggleSettings();
}

void Settings::InputStart(bool cast) {
    if (!cast) QuitPopUp();
}

void Settings::ToggleSound() {
    SoundManager& sound = *SoundManager::Instance;
    sound.ToggleSound(!sound.SoundOn());
    sound.Clic();
    UpdateSoundIcons();
}

void Settings::ToggleVibration() {
    bool& on = VibrationUtils::VibrationOn();
    on = !on;
    // The flag itself lives in memory, so it is also written to the preferences.
    Preferences::SetInt("VIBRATIONON", on ? 1 : 0);
    UpdateVibrationIcons();
    SoundManager::Instance->Clic();
    VibrationUtils::Vibrate(VibrationType::Medium);
}

void Settings::UpdateSoundIcons() {
    ShowState(*References.SoundIconsContainer, SoundManager::Instance->SoundOn());
}

void Settings::UpdateVibrationIcons() {
    for (const SceneObject* icons : References.VibrationIconsContainers)
        ShowState(*icons, VibrationUtils::VibrationOn());
}

void Settings::OpenGDPR() {
    Tamblor::ShowGDPRSettings();
    Close();
}

void Settings::RestorePurchase() {
    PurchaseManager::Instance->RestoreIap();
}

void SettingsBar::TriggerSettings() {
    // The move below is relative to the current position. Starting it halfway, say at -40, would
    // end at 50 instead of 0, so the running move is finished first.
    _move.Complete();
    const bool opening = _settingsOpened = !_settingsOpened;
    references.SettingsButton->interactable = false;
    // The buttons take input from the start of the opening and lose it from the start of the
    // closing.
    references.Buttons->interactable = references.Buttons->blocksPointer = opening;
    const auto turnGear = [this](float degrees) {
        references.SettingImage->SetLocalRotation(Quat::Euler({0, 0, degrees}));
    };
    _move = Sequence(*this)
                .Append(Box().MoveTo(Box().position + Vec2{0, opening ? -BarTravel : BarTravel}, BarSeconds))
                .Join(Tweens::Value(*this, opening ? 0 : GearTurn, opening ? GearTurn : 0, BarSeconds, turnGear))
                .Join(references.Buttons->Fade(opening ? 1 : 0, BarSeconds))
                .Call([this] { references.SettingsButton->interactable = true; });
}

void SettingsBar::HideSettings() {
    if (!_settingsOpened) return;
    TriggerSettings();
    // Jumps to the end of the move just started, so the bar is hidden without a slide.
    _move.Complete();
}

void SettingsBar::TriggerPolicy() {
    Tamblor::ShowGDPRSettings();
}

}  // namespace frelm
