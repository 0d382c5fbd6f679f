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
            // The top right corner goes to its place below the parent's; the bottom left one stays.
            const Vec2 bottomLeft = rect->position - rect->size / 2;
            const Vec2 topRight{0, -NotchHeight};
            rect->position = (bottomLeft + topRight) / 2;
            rect->size = topRight - bottomLeft;
        }
    }
}

}  // namespace frelm
