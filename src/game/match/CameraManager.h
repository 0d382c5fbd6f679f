#pragma once

#include "engine/scene/SceneObject.h"

namespace frelm {

class Camera;
class Character;

// Keeps the follow camera and the minimap's on the player, in its surface frame, and at the end hands over to the
// camera that circles the planet.
class CameraManager : public Component {
public:
    struct References {
        Handle<SceneObject> t_camera;
        Handle<SceneObject> t_minimapCamera;
        Handle<SceneObject> gameOverCameraContainer;
        Handle<Camera> gameOverCamera;
    } references;

    static inline Handle<CameraManager> Instance;

    float maxBounds = 0;  // the planet's radius, over its minimap ratio
    float lerpFollowCamera = 1;

    void Init();
    void OnScoreChange() {}
    void OnGameOver(float delay);

    void OnCreate() override;
    void LateUpdate() override;
    int Order() const override { return -1; }  // before whatever faces the camera

private:
    Vec3 GetPosition() const;
    Quat GetRotation() const;
    void Follow(float positionShare, float rotationShare);
    void StopFollow();

    Handle<Character> mainCharacter;
    float _cameraDistance = 1;
};

}  // namespace frelm
