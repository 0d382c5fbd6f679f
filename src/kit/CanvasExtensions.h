/*
 * Treats a canvas group as visible at any alpha above zero.
 */
#pragma once

#include "engine/ui/Canvas.h"

namespace frelm::CanvasExtensions {

inline bool IsVisible(const CanvasGroup& group) {
    return group.alpha > 0;
}

}  // namespace frelm::CanvasExtensions
