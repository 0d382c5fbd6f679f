#pragma once

#include <vector>

#include "engine/scene/Injection.h"
#include "engine/ui/Controls.h"

namespace frelm {

class RemoteConfigsLoader;

// The home screen's flashing offer of no advertisements.
class NoAdsBar : public Component {
public:
    struct EditorReferences {
        Image* NoAds = nullptr;
        Button* NoAdsButton = nullptr;
    };

    EditorReferences references;

    // Goes on until it finds the bar hidden.
    void Flash();
    // Works once for each visit to the home screen.
    void TryBuyNoAds();

    void OnFirstFrame() override;
};

// Switches the home screen between its two layouts of no-ads offers, once the remote choice is known.
class NoAdsButtonsHUB : public Component {
public:
    Injected<RemoteConfigsLoader> remoteConfigsLoader;
    std::vector<SceneObject*> activeWithState;
    std::vector<SceneObject*> inverseActiveWithState;
    RectTransform* skinPlayButtonsParentTransform = nullptr;
    float originYPosition = 0;
    float noadsYPosition = 0;

    void SetUIForABTest(bool animated);
    void SetActiveObjects(bool active);
    // Only in the animated layout.
    void SetActiveObjectsWithState(bool active);

    void OnCreate() override;
    void OnTamblarInitFinished();

private:
    // Null while no container runs.
    const RemoteConfigsLoader* Loader() const;
    Routine WaitAndInitNoAdsAnimated();
};

}  // namespace frelm
