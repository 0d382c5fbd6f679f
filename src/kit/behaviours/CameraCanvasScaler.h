#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace frelm {

// Scales a rectangle on a canvas by the size of a camera's viewport, in place of the canvas's own scale.
class CameraCanvasScaler : public Component {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    Handle<Camera> camera;  // the whole screen counts without one
    Vec2 referenceResolution = Canvas::ReferenceSize;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height

    // In pixels a unit.
    float ScaleFactor() const;

    void OnEnable() override { Update(); }
    void Update() override { Object().SetLocalScale(ScaleFactor() / Canvas::PixelsPerUnit()); }
};

}  // namespace frelm
