#pragma once

#include <string>

namespace frelm::BotNames {

// From the Chinese list when that is the language.
std::string GetRandomName();

}  // namespace frelm::BotNames
