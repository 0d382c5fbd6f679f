#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace frelm {

// Leads from the boot scene to the home screen, and can hold the game behind a cover while a scene loads. Run-long.
class LoadingScreen : public Component {
public:
    static constexpr int FrameRate = 60;
    static inline Handle<LoadingScreen> Instance;

    SceneObject* loadingScreenCanvas = nullptr;

    bool Loading() const { return loading; }
    static void GoToHome();
    // The delay is in real seconds. Does nothing while another load is under way.
    void LoadScene(const std::string& sceneName, float delay);

    void OnCreate() override;

private:
    Routine LoadLater(std::string sceneName, float delay);

    bool loading = false;
};

}  // namespace frelm
