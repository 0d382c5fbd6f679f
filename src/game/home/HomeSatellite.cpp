/*
 * Turns a pointer press into a ray through the main camera, from the near plane to the far one,
 * and runs the stored callback when the hit comes back as the collider of this object.
 */
#include "game/home/HomeSatellite.h"

#include "engine/physics/Physics3D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

void HomeSatellite::Update() {
    const Camera* camera = callback && Input::WasPointerPressed() ? Camera::Main() : nullptr;
    if (!camera) return;
    const Vec3 from = camera->ScreenToWorldPoint(ToVec3(Input::PointerPosition(), camera->nearPlane));
    const Vec3 to = camera->ScreenToWorldPoint(ToVec3(Input::PointerPosition(), camera->farPlane));
    const RaycastHit hit = Physics::Raycast(from, to - from, Distance(from, to));
    if (hit && &hit.collider->Object() == &Object()) callback();
}

}  // namespace frelm
