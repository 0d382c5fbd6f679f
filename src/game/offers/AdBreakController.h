#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Injection.h"

namespace frelm {

class AdBreakFSWindow;
class AdBreakRewardWindow;
class Counter;
class RemoteConfigsLoader;
struct AdBreakConfig;

// Announces an interstitial after a number of kills by the player, and rewards it. The full-screen window opens at most
// once a match; the sliding panel, which is this object's rectangle, every time.
class AdBreakController : public Component {
public:
    static constexpr const char* Placement = "Ad_Break";
    static constexpr float HiddenX = -40;
    static constexpr float ShownX = 100;

    struct EditorReferences {
        AdBreakRewardWindow* rewardWindow = nullptr;
        AdBreakFSWindow* adBreakFSWindow = nullptr;
        Counter* counter = nullptr;
    };

    EditorReferences references;

    // Alive, in a match that is not over.
    static bool IsPlayerInPlay();

    void OnCreate() override;
    void OnFirstFrame() override;

    void OnEnemyKilled();
    void OnGameOver() { Close(); }
    void Open();
    // Ends whatever stage the break is at, and lets game time run.
    void Close();
    void CoutdownEnded();
    void OnComplete(bool completed);

private:
    const AdBreakConfig& Config() const;
    void SlideTo(float x);

    Injected<RemoteConfigsLoader> _remoteConfigsLoader;
    Tween _slide;
    bool _adBreakIncomming = false;
    int _killsCounter = 0;
};

}  // namespace frelm
