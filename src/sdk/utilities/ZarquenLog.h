#pragma once

#include <string_view>

// The SDK's lines in the game's log. Any thread.
namespace frelm::ZarquenLog {

enum class Module { Common, Ads, Analytics };

// Debug lines are dropped until this is turned on.
void SetVerbose(bool verbose);

void LogDebug(Module module, std::string_view tag, std::string_view message);
void LogWarning(Module module, std::string_view tag, std::string_view message);
void LogError(Module module, std::string_view tag, std::string_view message);

}  // namespace frelm::ZarquenLog
