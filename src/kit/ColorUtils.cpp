/*
 * Derives shades from a base colour, converts colours to and from hex text, and sets or clears a
 * renderer's own colour.
 */
#include "kit/ColorUtils.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/render/Renderer.h"

namespace frelm::ColorUtils {

Color GetShadowColor(Color color, float darkValue) {
    const float value = std::max({color.r, color.g, color.b});
    // One factor for all channels keeps the hue: (0.5, 0.2, 0) with 0.25 is scaled by 1.5 to
    // (0.75, 0.3, 0). Black cannot be scaled and becomes a grey.
    return (value > 0 ? color * ((value + darkValue) / value) : Color::White * darkValue).WithAlpha(1);
}

Color GetLightColor(Color color, float saturationValue) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    // Stretches the channels to span 0 to 1, so (0.6, 0.4, 0.2) becomes (1, 0.5, 0). A grey has no
    // hue and counts as red.
    const Color hue = high > low ? (color - Color::White * low) * (1 / (high - low)) : Color{1, 0, 0};
    return (Color::White + (hue - Color::White) * saturationValue).WithAlpha(1);
}

std::string ColorToHex(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

Color HexToColor(const std::string& text) {
    return Color::Parse(text.starts_with('#') ? text : "#" + text).value_or(Color::White);
}

void SetPropertyBlockColor(MeshRenderer& renderer, Color color) {
    renderer.propertyColor = color;
}

void ClearPropertyBlock(MeshRenderer& renderer) {
    renderer.propertyColor.reset();
}

}  // namespace frelm::ColorUtils
