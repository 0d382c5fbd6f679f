#pragma once

#include <string>

#include "engine/math/Color.h"

namespace frelm {

class MeshRenderer;

namespace ColorUtils {

// Adds to the colour's value (its brightest channel), without clamping; opaque.
Color GetShadowColor(Color color, float darkValue);
// The same hue at that saturation and full value; opaque.
Color GetLightColor(Color color, float saturationValue);

std::string ColorToHex(Color color);  // RRGGBB
inline Color HexToColor(std::uint32_t rgb, float alpha) {
    return Color::Hex(rgb, alpha);
}
Color HexToColor(const std::string& text);  // white when it does not parse

inline Color SetAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}
inline Color SetAlpha(Color color, int alpha) {
    return color.WithAlpha(static_cast<float>(alpha) / 255);
}

void SetPropertyBlockColor(MeshRenderer& renderer, Color color);
void ClearPropertyBlock(MeshRenderer& renderer);

}  // namespace ColorUtils
}  // namespace frelm
