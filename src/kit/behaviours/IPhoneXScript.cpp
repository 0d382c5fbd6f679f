#include "kit/behaviours/IPhoneXScript.h"

namespace frelm {
namespace {

constexpr float TallAspect = 0.5f;
constexpr float ViewWidening = 1.214f;
constexpr float NotchHeight = 20;

}  // namespace

void IPhoneXScript::OnFirstFrame() {
    if (!mainCamera) mainCamera = Camera::Main();
    const Camera* judge = type == Type::Scale ? mainCamera.Get() : Camera::Main();
    if (!judge || judge->Aspect() >= TallAspect) return;

    if (type == Type::Scale) mainCamera->orthographicSize *= ViewWidening;
    for (const auto& rect : canvasContent) {
        if (!rect) continue;
        if (type == Type::Scale) {
            rect->Object().SetLocalScale(canvasScale);
        } else {
            rect->size.y -= NotchHeight;
            rect->position.y -= NotchHeight / 2;
        }
    }
}

}  // namespace frelm
