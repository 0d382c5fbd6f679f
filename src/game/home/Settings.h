#pragma once

#include <vector>

#include "engine/ui/Controls.h"

namespace frelm {

// The panel of settings: sound, haptics, privacy and the restoring of purchases.
class Settings : public Component {
public:
    struct EditorReferences {
        // In each, the first child is the icon for on and the second that for off.
        SceneObject* SoundIconsContainer = nullptr;
        std::vector<SceneObject*> VibrationIconsContainers;
        CanvasGroup* Panel = nullptr;
        SceneObject* Card = nullptr;
    };

    EditorReferences References;

    void ToggleSettings();
    void Close() { SetOpen(false); }
    void QuitPopUp();
    void CheckClose() { QuitPopUp(); }
    // A touch that did not land on the panel closes it.
    void InputStart(bool cast);

    void ToggleSound();
    void ToggleVibration();
    void UpdateSoundIcons();
    void UpdateVibrationIcons();
    void OpenGDPR();
    static void RestorePurchase();

    void OnCreate() override { References.Panel->Object().SetActive(false); }
    void OnFirstFrame() override;

private:
    void SetOpen(bool open);

    bool _open = false;
    Tween _mainAnimator;
};

// The row of buttons that slides out from the settings button; it lies on that row's object.
class SettingsBar : public Widget {
public:
    struct EditorReferences {
        SceneObject* SettingImage = nullptr;
        Button* SettingsButton = nullptr;
        CanvasGroup* Buttons = nullptr;
    };

    EditorReferences references;

    // The settings button is locked until the move is over.
    void TriggerSettings();
    void HideSettings();
    static void TriggerRestore() { Settings::RestorePurchase(); }
    static void TriggerPolicy();

private:
    bool _settingsOpened = false;
    Tween _move;
};

}  // namespace frelm
