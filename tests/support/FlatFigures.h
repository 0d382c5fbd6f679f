#pragma once

#include "geometry/Capture.h"

// Territories and trails on the real planet, drawn with straight lines in the flat world. An x below 0 or above 100
// lies beyond the seam.
namespace frelm::Figures {

PointPtr Surface(Vec2 uv);

// With a point every `step`, in pieces that end on the seam, as a twin records it.
TrailPieces Walk(const std::vector<Vec2>& corners, float step = 0.25f);
Territory Block(Rect flat, float step = 0.25f);
// From the zone at its start to the zone at its end.
Capture::Outing OutingAlong(const Territory& territory, const std::vector<Vec2>& corners);

// The share of a sphere that a flat rectangle is, in closed form.
double ShareOf(Rect flat);

}  // namespace frelm::Figures
