/*
 * Boots into the home scene and loads other scenes, at once or after a delay behind a cover with
 * game time stopped. The loaded event clears both the flag and the cover.
 */
#include "game/home/LoadingScreen.h"

#include "engine/scene/Time.h"
#include "game/config/PellomirsConfigs.h"

namespace frelm {

void LoadingScreen::OnCreate() {
    if (!BecomeRunLong(*this, Instance)) return;
    Time::SetTargetFrameRate(FrameRate);
    loadingScreenCanvas->SetActive(false);
    Scenes::Loaded().Subscribe(*this, [this](const std::string&) {
        loading = false;
        loadingScreenCanvas->SetActive(false);
    });
    GoToHome();
}

void LoadingScreen::GoToHome() {
    Scenes::Load(HomeSceneName());
}

void LoadingScreen::LoadScene(const std::string& sceneName, float delay) {
    if (std::exchange(loading, true)) return;
    if (delay <= 0) return Scenes::Load(sceneName);
    StartRoutine(LoadLater(sceneName, delay));
}

// Takes the name by value, because the routine goes on after the caller's string may be gone.
Routine LoadingScreen::LoadLater(std::string sceneName, float delay) {
    Time::SetScale(0);
    loadingScreenCanvas->SetActive(true);
    co_await RealSeconds{delay};
    Time::SetScale(1);
    Scenes::Load(sceneName);
}

}  // namespace frelm
