#pragma once

#include "engine/scene/SceneObject.h"

namespace frelm {

class Character;

// Trails its target at a distance and a height, and looks at it. For level ground.
class SmoothFollow : public Component {
public:
    Handle<SceneObject> target;
    float distance = 10;
    float height = 5;
    float rotationDamping = 0;
    float heightDamping = 0;

    void LateUpdate() override;
};

// Faces the main camera, and keeps its size on screen while that draws back from the player.
class LookCamera : public Component {
public:
    float size = 1;

    void LateUpdate() override;
};

// The camera of its object draws without fog.
class CameraIgnoreFog : public Component {
public:
    void OnCreate() override;

private:
    bool _fog = false;
};

// Turns a container after the player's body, with a lag.
class LocalFollowTarget : public Component {
public:
    float RotationDamp = 5;

    void SetPlayer(Character& player, SceneObject& container);
    void LateUpdate() override;

private:
    Handle<Character> _player;
    Handle<SceneObject> _container;
};

// Shows the augmented-reality rig when the tuning asks for it.
class ARManager : public Component {
public:
    struct References {
        Handle<SceneObject> Container;
        Handle<SceneObject> MainCamera;
    } references;

    void OnFirstFrame() override;
};

class ScaleCanvasForLandscape : public Component {};

}  // namespace frelm
