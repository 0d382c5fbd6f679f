#pragma once

#include <string>

namespace frelm {

// 32 hexadecimal digits. They follow from the run's seed and the launch count, but take nothing from Random, so the
// SDK never changes the course of a game. Main thread only.
std::string NewUniqueId();

}  // namespace frelm
