#pragma once

namespace frelm {

class Camera;

// Builds the interface of a match with its managers: the display and the joystick, the effects, the revive and
// free-skin offers, the end panels and the leaderboard. The conductor and the cameras must have been added before.
// The minimap camera's viewport is kept on the display's square minimap frame.
void BuildHud(Camera& minimapCamera);

}  // namespace frelm
