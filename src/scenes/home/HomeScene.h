#pragma once

namespace frelm {

// Builds the scene "Home", or with the world map "Home2".
void BuildHome(bool worldMap);

}  // namespace frelm
