/*
 * Evaluates a curve piece by piece as a cubic between two neighbouring keys. The slope at each key
 * comes from the keys around it, so neighbouring pieces meet smoothly.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace frelm {
namespace {

// Two keys at the same time count as flat, which avoids dividing by zero.
float Slope(Curve::Key a, Curve::Key b) {
    return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
}

// The harmonic mean of the slopes on either side, which is what keeps the curve from overshooting.
float Tangent(const std::vector<Curve::Key>& keys, std::size_t i) {
    if (i == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[i - 1], keys[i]);
    if (i + 1 == keys.size()) return before;
    const float after = Slope(keys[i], keys[i + 1]);
    // Slopes of 1 and 3 give 1.5. At a peak, a dip or a flat side the tangent is 0, so the curve
    // turns at the key itself.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than the time, so the span below is above zero even where keys
    // share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const auto i = static_cast<std::size_t>(next - keys.begin()) - 1;
    const double span = next->time - keys[i].time;
    const double t = (time - keys[i].time) / span;
    // Adds the tangents' share, which is 0 at both keys, so the curve passes through them exactly.
    const double bend = t * (1 - t) * ((1 - t) * Tangent(keys, i) - t * Tangent(keys, i + 1)) * span;
    return static_cast<float>(keys[i].value + (next->value - keys[i].value) * t * t * (3 - 2 * t) + bend);
}

}  // namespace frelm
