#pragma once

#include <cstdint>
#include <iterator>

#include "engine/math/Vector.h"

namespace frelm {

// A stream of random numbers that is the same on every machine for one seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    float Value();  // 0 up to, but not including, 1
    float Range(float low, float high);
    int Int(int low, int highExclusive);  // `low` when the range is empty
    Vec3 OnUnitSphere();

    // One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t _state;
};

// The one source of all chance in a run. Main thread only. What is only ever drawn, such as particles, keeps a
// RandomStream of its own, so that drawing never changes the course of a game.
namespace Random {

void Seed(std::uint64_t seed);
RandomStream& Stream();

inline float Value() {
    return Stream().Value();
}
inline float Range(float low, float high) {
    return Stream().Range(low, high);
}
inline int Int(int low, int highExclusive) {
    return Stream().Int(low, highExclusive);
}

template <class List>
auto& Pick(List& list) {
    return Stream().Pick(list);
}

}  // namespace Random
}  // namespace frelm
