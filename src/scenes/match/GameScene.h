#pragma once

namespace frelm {

// The scene of a match, on the world that is selected.
void BuildGame();

}  // namespace frelm
