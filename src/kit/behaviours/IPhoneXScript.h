#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace frelm {

// Adjusts a scene, once, for a screen more than twice as high as it is wide.
class IPhoneXScript : public Component {
public:
    enum class Type {
        Scale,  // widens an orthographic view and shrinks the content
        Offest  // puts the top edge of stretched content clear of a notch, and its right edge on the parent's
    };

    Type type = Type::Scale;
    float canvasScale = 0.9f;
    std::vector<Handle<RectTransform>> canvasContent;
    Handle<Camera> mainCamera;  // the main camera unless set

    void OnFirstFrame() override;
};

}  // namespace frelm
