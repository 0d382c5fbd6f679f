#include "engine/ui/Image.h"

#include <algorithm>

#include <fmt/core.h>

namespace frelm {

Tween Image::Fill(float target, float seconds) {
    return Tweens::To(
        Object(), [this] { return fillAmount; }, [this](float value) { fillAmount = value; }, target, seconds);
}

void Image::Paint(const Painter& painter, Rect rect) const {
    constexpr int LargestSprite = 768;
    const float fill = fillAmount > 0 ? fillAmount : 0;  // NaN too shows nothing
    const Vec2 shown = fillsUpwards ? Vec2{1, fill} : Vec2{fill, 1};
    const Painter filled = fill < 1 ? painter.Clipped({rect.min, rect.min + Scale(rect.Size(), shown)}) : painter;
    if (!sprite) return filled.Shape(rect, radius, border, color);

    const int width = std::clamp(CeilToInt(rect.Size().x * painter.pixelsPerUnit), 1, LargestSprite);
    const int height = std::clamp(CeilToInt(rect.Size().y * painter.pixelsPerUnit), 1, LargestSprite);
    const Atlas::Region region =
        Atlas::Find(fmt::format("{} {}x{}", sprite.key, width, height), [&] { return sprite.paint(width, height); });
    if (region.size.x == 0) return;
    const Vec2 half = region.size * (std::min(rect.Size().x / region.size.x, rect.Size().y / region.size.y) / 2);
    filled.Picture({-half, half}, region.uv, color);
}

}  // namespace frelm
