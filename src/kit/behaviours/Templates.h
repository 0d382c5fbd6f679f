#pragma once

#include <string>

#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

// Starting points for a new game's own managers and tools.
namespace frelm {

// Sets the frame rate for the run. A second one destroys its object. Input has one pointer, so multi-touch is never on.
class AppTemplate : public Component {
public:
    static inline Handle<AppTemplate> Instance;

    int targetFPS = 30;

    void OnCreate() override {
        if (Instance) return Object().Destroy();
        Instance = this;
        Object().KeepAcrossScenes();
    }

    void OnFirstFrame() override { Time::SetTargetFrameRate(targetFPS); }
};

class GameManagerTemplate : public Component {
public:
    static inline Handle<GameManagerTemplate> Instance;

    bool HasGameInit = false;
    bool HasGameStarted = false;
    bool HasGameEnded = false;

    // Only the first call counts; the first frame makes one.
    void GameInit() {
        if (HasGameInit) return;
        HasGameInit = true;
        HasGameStarted = HasGameEnded = false;
    }
    void GameStart() { HasGameStarted = true; }
    void GameEnd() { HasGameEnded = true; }

    void OnCreate() override { Instance = this; }
    void OnFirstFrame() override { GameInit(); }
};

struct Snippets {
    struct EditorReferences {
        Handle<SceneObject> example;
    };

    EditorReferences references;

    static void CALLBACK_BUTTON_RestartGame() { Scenes::Load(Scenes::ActiveName()); }
};

// Tells a tool that exports pictures what to take and where to put them. It does nothing in a game.
class PNGStudio : public Component {
public:
    static constexpr const char* PATH = "pictures/";

    Handle<SceneObject> Container;
};

}  // namespace frelm
