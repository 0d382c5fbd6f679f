#pragma once

#include <functional>
#include <string>

#include "engine/scene/Injection.h"

namespace frelm {

class RemoteConfigsLoader;
class Text;

// The door through which a match asks for an interstitial. When the remote record says so, a popup announces it first
// and coins are paid for it. Reach it through an Injected field.
class RewardedIS : public Component {
public:
    using Callback = std::function<void(bool)>;

    struct EditorReferences {
        SceneObject* container = nullptr;
        Text* rewardValue = nullptr;
        std::function<void()> playCoinParticle;
    };

    EditorReferences references;

    void OnCreate() override;

    // The callback, which may be empty, runs exactly once; with false at once while another request is pending.
    void ShowAd(Callback callback, const std::string& placement);
    void CloseRewardIs(bool success);

private:
    Routine Announce(std::string placement);

    Injected<RemoteConfigsLoader> _remoteConfigsLoader;
    Callback _callback;
    bool _pending = false;
};

}  // namespace frelm
