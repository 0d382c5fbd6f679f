#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace frelm {

// What in a drawing the painter would crash on, or none. The drawing is read as the painter reads it, which is not as
// XML is read: a tag ends at its first '>', whatever quotes, comments or character data hold, and no entity is
// decoded. Each number that it takes is read with its arithmetic, and refused when that gives no finite number or
// one beyond Resources::LargestNumber; so is a class that is taken before its properties came, or that takes itself,
// classes that take each other so often that the painter would be at it for minutes, and a gradient of a single stop.
// The answer reads "the x2 of a <linearGradient> is beyond all measure".
std::optional<std::string> FindUnpaintable(std::string_view text);

}  // namespace frelm
