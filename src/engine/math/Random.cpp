/*
 * Makes numbers, ranges and directions out of one 64-bit generator. Every draw goes through Bits
 * and moves the state on, so the order of calls decides the results.
 */
#include "engine/math/Random.h"

namespace frelm {

// SplitMix64. The standard library's distributions differ from one implementation to the next.
std::uint64_t RandomStream::Bits() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
}

float RandomStream::Value() {
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
    // never rounds up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

float RandomStream::Range(float low, float high) {
    return low + (high - low) * Value();
}

int RandomStream::Int(int low, int highExclusive) {
    if (highExclusive <= low) return low;
    // Taken in 64 bits, since the span of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{highExclusive} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % span));
}

Vec3 RandomStream::OnUnitSphere() {
    // Equal bands of height on a sphere have equal area, so an even y spreads the points evenly.
    const float y = Range(-1, 1);
    const float angle = Range(0, 2 * Pi);
    const float radius = std::sqrt(1 - y * y);
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}

void Random::Seed(std::uint64_t seed) {
    // The seed goes through Bits once, so that seeds 1 and 2 do not start from neighbouring
    // states.
    Stream() = RandomStream(RandomStream(seed).Bits());
}

}  // namespace frelm
