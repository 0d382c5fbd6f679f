#include "engine/scene/Scenes.h"

#include <algorithm>
#include <deque>

#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace frelm::Scenes {
namespace {

struct Scene {
    std::string name;
    std::function<void()> builder;
};

// A scene's builder is the registered one itself, never a copy, so that what it keeps from one load to the next is
// kept. A deque, so that a scene registered later moves none.
struct Catalogue {
    std::deque<Scene> scenes;
    Scene* pending = nullptr;
    std::string active;
    Event<const std::string&> loading;
    Event<const std::string&> loaded;
};

Catalogue& State() {
    return Run::State<Catalogue>();
}

}  // namespace

void Register(std::string name, std::function<void()> builder) {
    State().scenes.push_back({std::move(name), std::move(builder)});
}

void Load(const std::string& name) {
    const auto scene = std::ranges::find(State().scenes, name, &Scene::name);
    if (scene == State().scenes.end()) return Log::Error("There is no scene named {}", name);
    State().pending = &*scene;
}

void Load(int index) {
    if (index < 0 || index >= std::ssize(State().scenes)) return Log::Error("There is no scene number {}", index);
    State().pending = &State().scenes[index];
}

bool IsLoadPending() {
    return State().pending != nullptr;
}

void CarryOutPendingLoad() {
    Scene* const scene = std::exchange(State().pending, nullptr);
    if (!scene) return;
    Loading().Raise(scene->name);
    World::Get().Clear(World::Spare::RunLong);
    // Texts that float over a match come in every size, and each size of a glyph takes room of its own; a scene starts
    // with the pictures that it needs, rather than with all that the run has shown.
    Atlas::Clear();
    Time::SetScale(1);
    State().active = scene->name;
    Build(scene->builder);
    Loaded().Raise(scene->name);
}

const std::string& ActiveName() {
    return State().active;
}
Event<const std::string&>& Loading() {
    return State().loading;
}
Event<const std::string&>& Loaded() {
    return State().loaded;
}
const std::vector<Handle<SceneObject>>& Roots() {
    return World::Get().Roots();
}
int LingeringCount() {
    return World::Get().LingeringCount();
}

}  // namespace frelm::Scenes
