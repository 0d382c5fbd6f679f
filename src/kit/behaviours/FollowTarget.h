#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

// Keeps its object at an offset from a target: easing in while `lerpTime` runs, else trailing it at `moveSpeed`, else
// fixed to it.
class FollowTarget : public Component {
public:
    static constexpr float Off = -1;

    struct EditorReferences {
        Handle<SceneObject> target;
        Vec3 offset;
        Vec3 offsetRotation;  // degrees
    };

    Event<> CameraMovedCallback;
    EditorReferences references;
    float lerpSpeed = 1;
    float lerpTime = Off;
    float moveSpeed = Off;
    bool lockX = false;
    bool lockY = false;
    bool useRangeX = false;
    Vec2 rangeX;                  // lowest and highest
    bool lerping = false;         // ease in to each new target
    bool followRotation = false;  // only while fixed to it
    bool smoothRotation = false;
    float minSmoothAngle = 10;

    SceneObject* Target() const { return references.target.Get(); }
    void SetTarget(SceneObject* target);

    void Update() override;

private:
    Vec3 Approach(Vec3 goal);
    Vec3 Constrained(Vec3 position) const;
    void Turn();

    float currentAngle = 0;
    Tween rotationSequence;
};

}  // namespace frelm
