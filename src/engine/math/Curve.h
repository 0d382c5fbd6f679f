#pragma once

#include <vector>

namespace frelm {

// A smooth function through key points. It never overshoots its keys, so keys that only fall give a curve that only
// falls. Outside the keys it holds the end values; without keys it is 0.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
    };

    std::vector<Key> keys;  // in rising order of time

    float Evaluate(float time) const;
};

}  // namespace frelm
