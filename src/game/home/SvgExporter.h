#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace frelm {

// Orders points round an origin: from straight down, through left, up and right; the nearer first on one bearing.
struct ClockwiseComparer {
    Vec2 origin;

    // 1 when `first` comes first, -1 when `second` does, 0 for the same point.
    static int IsClockwise(Vec2 first, Vec2 second, Vec2 origin);
    int Compare(Vec2 a, Vec2 b) const { return IsClockwise(b, a, origin); }
};

// Turns a drawing into the outline of a start zone.
namespace SvgExporter {

// The shape's rim as seen from the middle of its bounds, which become -1..1 both ways. Empty for an empty picture.
std::vector<Vec2> TraceOutline(const Sprite& sprite, int pointCount);
// A line "x,y" for each point in clockwise order, with the bounds scaled to 0..256.
std::string StartZoneText(std::vector<Vec2> vertices);

}  // namespace SvgExporter
}  // namespace frelm
