#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Layer.h"

namespace frelm {

// Looks along its object's forward axis. Cameras are drawn by rising depth, each over the ones before.
class Camera : public Component {
public:
    // The running camera of the lowest depth.
    static Camera* Main();
    static std::vector<Camera*> All();

    LayerMask layers = LayerMask::All();
    Rect viewport{{0, 0}, {1, 1}};
    int depth = 0;
    // Vertical, in degrees. On a screen narrower than 9:16 the view widens, so that nothing at the sides is lost.
    float fieldOfView = 60;
    float orthographicSize = 0;  // half the height in view; 0 for perspective
    float nearPlane = 1;
    float farPlane = 1000;
    // Moves the picture up by this share of half the screen, without tilting.
    float lensShift = 0;
    Event<> BeforeRender;
    Event<> AfterRender;

    Rect PixelRect() const;
    float Aspect() const { return PixelRect().Size().x / PixelRect().Size().y; }
    // Half of what is in view: at distance 1 in perspective, else at any distance.
    Vec2 HalfView() const;
    // In pixels, with the distance along the view as z.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

struct RenderSettings {
    static RenderSettings& Get();

    bool fog = false;
    Color fogColor;
    float fogDensity = 0;
    float shadowDistance = 60;
};

}  // namespace frelm
