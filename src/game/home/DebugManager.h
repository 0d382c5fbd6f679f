#pragma once

#include "engine/ui/Controls.h"
#include "kit/SingletonMB.h"

namespace frelm {

// The developer panel of the home screen.
class DebugManager : public SingletonMB<DebugManager> {
public:
    SceneObject* Container = nullptr;
    Toggle* SkinToggle = nullptr;
    Toggle* CamToggle = nullptr;
    Dropdown* PlanetSkinDropdown = nullptr;

    // The fifth of a quick run of knocks opens the panel.
    void Knock();
    void Open();
    void Close() { Container->SetActive(false); }
    void AddCoins();
    // Reloads the home screen, unless the panel has only just been opened.
    void UnlockAll(bool unlock);
    void CameraWithMov(bool camwithdistance);
    // Wipes every preference.
    void Reinit();

private:
    double openTime = 0;
    double _lastKnock = 0;
    int _knocks = 0;
};

// Logs the game's version, and remembers it.
class Versionning : public Component {
public:
    void OnFirstFrame() override;
};

}  // namespace frelm
