/*
 * Samples the silhouette of a painted sprite along evenly spaced bearings, and writes points as
 * text scaled to a fixed square. TraceOutline maps the drawing's bounds to -1..1 on both axes,
 * which puts their middle at the origin that StartZoneText sorts round. StartZoneText measures the
 * bounds afresh, so points that fall short of the edges are still stretched to the full range.
 */
#include "game/home/SvgExporter.h"

#include <algorithm>

#include <fmt/core.h>

namespace frelm {
namespace {

constexpr int PictureSide = 2048;
constexpr float ShapeSide = 256;
constexpr Rect Nothing{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};

// y is up.
bool IsSolid(const Bitmap& picture, int x, int y) {
    const bool inside = x >= 0 && x < picture.width && y >= 0 && y < picture.height;
    // Row 0 of the pixels is the top one, hence the flip: in a picture 2048 high, y = 0 reads row
    // 2047.
    return inside && picture.pixels[(picture.height - 1 - y) * picture.width + x][3] >= 128;
}

Rect SolidBounds(const Bitmap& picture) {
    Rect bounds = Nothing;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (IsSolid(picture, x, y)) bounds.Enclose({static_cast<float>(x), static_cast<float>(y)});
        }
    }
    return bounds;
}

}  // namespace

int ClockwiseComparer::IsClockwise(Vec2 first, Vec2 second, Vec2 origin) {
    if ((first - second).SqrLength() < MinDirectionLength * MinDirectionLength) return 0;
    const auto order = [origin](Vec2 point) {
        const Vec2 offset = point - origin;
        return std::pair(std::atan2(offset.x, offset.y), offset.SqrLength());
    };
    return order(first) < order(second) ? 1 : -1;
}

std::vector<Vec2> SvgExporter::TraceOutline(const Sprite& sprite, int pointCount) {
    const Bitmap picture = sprite.paint(PictureSide, PictureSide);
    const Rect bounds = SolidBounds(picture);
    std::vector<Vec2> rim;
    // Without a solid pixel the inverted bounds give a negative size, and a drawing one pixel wide
    // or high gives 0.
    if (!(bounds.Size().x > 0 && bounds.Size().y > 0)) return rim;
    for (int i = 0; i < pointCount; ++i) {
        const float bearing = 2 * Pi * static_cast<float>(i) / static_cast<float>(pointCount);
        const Vec2 direction{std::sin(bearing), std::cos(bearing)};
        // Pushes the direction out to the edge of the -1..1 square: at 45 degrees (0.71, 0.71)
        // becomes (1, 1).
        const Vec2 onBounds = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        // Walks inwards, so the outermost solid pixel wins and hollows behind it are ignored. A
        // bearing that meets none adds no point, which can leave fewer than pointCount.
        for (int step = PictureSide; step > 0; --step) {
            const Vec2 point = onBounds * (static_cast<float>(step) / PictureSide);
            const Vec2 pixel = bounds.Center() + Scale(point, bounds.Size() / 2);
            if (!IsSolid(picture, RoundToInt(pixel.x), RoundToInt(pixel.y))) continue;
            rim.push_back(point);
            break;
        }
    }
    return rim;
}

std::string SvgExporter::StartZoneText(std::vector<Vec2> vertices) {
    std::ranges::stable_sort(vertices, [](Vec2 a, Vec2 b) { return ClockwiseComparer{}.Compare(a, b) < 0; });
    Rect bounds = Nothing;
    for (const Vec2 vertex : vertices) bounds.Enclose(vertex);
    std::string text;
    for (const Vec2 vertex : vertices) {
        const Vec2 offset = (vertex - bounds.min) * ShapeSide;
        // Each axis is scaled on its own: with bounds of -1..1, x = 0 becomes 1 * 256 / 2 =
        // 128.00.
        text += fmt::format("{:.2f},{:.2f}\n", offset.x / bounds.Size().x, offset.y / bounds.Size().y);
    }
    return text;
}

}  // namespace frelm
