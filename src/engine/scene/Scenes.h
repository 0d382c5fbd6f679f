#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

// The scenes of the game, one loaded at a time.
namespace frelm::Scenes {

// Indices follow the order of registration.
void Register(std::string name, std::function<void()> builder);

// Takes effect between frames; the last request counts. The load destroys all that is not run-long, newest root first
// (so the managers and pools that a scene is built with go last), and puts the time scale back to 1. When a creation
// hook asks for another scene, this one's first-frame hooks still run in the one frame that it lasts.
void Load(const std::string& name);
void Load(int index);
bool IsLoadPending();
// For the frame loop.
void CarryOutPendingLoad();

// Empty before the first load.
const std::string& ActiveName();

// Raised with the scene's name before its predecessor is destroyed, and after its creation hooks.
Event<const std::string&>& Loading();
Event<const std::string&>& Loaded();

// The objects without a parent, run-long ones included, oldest first.
const std::vector<Handle<SceneObject>>& Roots();

// Walks the whole scene: not for every frame.
template <class T>
std::vector<T*> FindAll(Search search = Search::Active) {
    std::vector<T*> matches;
    for (const auto& root : Roots()) {
        for (T* match : root->GetAllInChildren<T>(search)) matches.push_back(match);
    }
    return matches;
}

// How many destroyed objects and components are still held by a handle.
int LingeringCount();

}  // namespace frelm::Scenes
