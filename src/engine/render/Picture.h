#pragma once

#include <string>

#include "engine/render/Sprite.h"

// Drawing what the cameras and canvases see, at Screen::Size. Nothing else in the engine needs a graphics context.
namespace frelm::Picture {

void DrawToWindow();
// These two need no window.
Bitmap Capture();
void SaveScreenshot(const std::string& path);

}  // namespace frelm::Picture
