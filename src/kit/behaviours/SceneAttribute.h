#pragma once

#include <string>

namespace frelm {

// The type of a text field that holds the name of a scene, as the scene was registered. It tells a reader what the text
// is and changes nothing: the game reads the field as plain text.
using SceneAttribute = std::string;

}  // namespace frelm
