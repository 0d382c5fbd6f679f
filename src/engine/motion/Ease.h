#pragma once

namespace frelm {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    OutQuint,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic
};

// Takes 0 to 0 and 1 to 1; the back and elastic eases overshoot in between.
float Eased(Ease ease, float t);

}  // namespace frelm
