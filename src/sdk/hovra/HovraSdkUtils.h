#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Json.h"

// Lenient readers of an event's values, which the native plugin may send as texts. What is absent, null or does not
// parse gives the fallback.
namespace frelm::Zarquen::HOVRA::Internal::HovraSdkUtils {

std::string ToInvariantString(const Json& value);

std::string GetStringFromDictionary(const Json& dictionary, std::string_view key, const std::string& fallback = {});
int GetIntFromDictionary(const Json& dictionary, std::string_view key, int fallback);
double GetDoubleFromDictionary(const Json& dictionary, std::string_view key, double fallback);
bool GetBoolFromDictionary(const Json& dictionary, std::string_view key, bool fallback);

}  // namespace frelm::Zarquen::HOVRA::Internal::HovraSdkUtils
