#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

// Turns an object to face the way that the camera sees it, so that text on it reads the right way round.
class LookAtCamera : public Component {
public:
    Handle<SceneObject> mainCamera;   // the main camera unless set
    Handle<SceneObject> myTransform;  // its own object unless set

    void OnCreate() override {
        if (!mainCamera && Camera::Main()) mainCamera = Camera::Main()->Object();
        if (!myTransform) myTransform = Object();
    }

    void LateUpdate() override {
        if (!mainCamera || !myTransform) return;
        myTransform->SetRotation(Quat::Look(myTransform->Position() - mainCamera->Position()));
    }
};

}  // namespace frelm
