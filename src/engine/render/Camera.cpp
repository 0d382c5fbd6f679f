/*
 * Keeps the list of enabled cameras in the run's state, and converts between world and screen
 * positions. Both conversions go through HalfView and PixelRect, so they must change together to
 * stay each other's inverse.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/platform/Input.h"
#include "engine/scene/Run.h"
#include "engine/scene/SceneObject.h"

namespace frelm {
namespace {

struct Cameras {
    std::vector<Camera*> running;
};

}  // namespace

std::vector<Camera*> Camera::All() {
    auto cameras = Run::State<Cameras>().running;
    // Stable, so cameras of equal depth stay in the order they were enabled; Main likewise picks
    // the earliest of them.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Main() {
    const auto& cameras = Run::State<Cameras>().running;
    return cameras.empty() ? nullptr : *std::ranges::min_element(cameras, {}, &Camera::depth);
}

void Camera::OnEnable() {
    Run::State<Cameras>().running.push_back(this);
}
void Camera::OnDisable() {
    std::erase(Run::State<Cameras>().running, this);
}

Rect Camera::PixelRect() const {
    return {Scale(viewport.min, Screen::Size()), Scale(viewport.max, Screen::Size())};
}

Vec2 Camera::HalfView() const {
    constexpr float NarrowestAspect = 9.0f / 16;
    const float height = orthographicSize > 0 ? orthographicSize : std::tan(fieldOfView * Deg2Rad / 2);
    // At an aspect of 0.5 the factor is 0.5625 / 0.5 = 1.125, so half the width is 0.5 * 1.125 =
    // 0.5625 of the height, just as at 9:16.
    return Vec2{Aspect(), 1} * (height * std::max(1.0f, NarrowestAspect / Aspect()));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = Object().Rotation().Inverse() * (world - Object().Position());
    // The lower bound keeps points at or behind the camera from dividing by zero or flipping over.
    const Vec2 half = HalfView() * (orthographicSize > 0 ? 1 : std::max(local.z, 1e-3f));
    const Vec2 view{local.x / half.x, local.y / half.y + lensShift};
    return ToVec3(PixelRect().Center() + Scale(view, PixelRect().Size() / 2), local.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 offset = screen.XY() - PixelRect().Center();
    const Vec2 view{2 * offset.x / PixelRect().Size().x, 2 * offset.y / PixelRect().Size().y - lensShift};
    const Vec2 half = HalfView() * (orthographicSize > 0 ? 1 : screen.z);
    return Object().Position() + Object().Rotation() * ToVec3(Scale(view, half), screen.z);
}

RenderSettings& RenderSettings::Get() {
    return Run::State<RenderSettings>();
}

}  // namespace frelm
