#pragma once

#include <string>

// The random id of this installation.
namespace frelm::AnalyticsUserIdHelper {

// Any thread. It stays the same for the run, even if the preferences are wiped.
std::string GetUserId();
void CreateIfNeeded();

}  // namespace frelm::AnalyticsUserIdHelper
