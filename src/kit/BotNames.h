#pragma once

#include <string>

namespace frelm::BotNames {

// From the Chinese list when that is the language.
std::string GetRandomName();
// Reads the lists, which otherwise happens at the first name.
void Load();

}  // namespace frelm::BotNames
