#pragma once

#include <string>

// The screen as a player has it.
namespace frelm::Widgets {

bool IsShown(const std::string& name);
bool IsUsable(const std::string& name);
// Empty when it is not shown.
std::string TextOf(const std::string& name);

// Presses and releases the pointer on it, over two frames. The test fails when it cannot be used.
void Tap(const std::string& name);

}  // namespace frelm::Widgets
