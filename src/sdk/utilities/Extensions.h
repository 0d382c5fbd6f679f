#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Json.h"

namespace frelm {

namespace BoolExtensions {

inline int ToInt(bool value) {
    return value ? 1 : 0;
}
inline std::optional<int> ToInt(std::optional<bool> value) {
    return value ? std::optional(ToInt(*value)) : std::nullopt;
}

}  // namespace BoolExtensions

namespace DateTimeExtension {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

DateTime UtcNow();
// 2024-01-05T13:45:07.123Z, whatever the locale.
std::string ToIsoFormat(DateTime time);

}  // namespace DateTimeExtension

// A dictionary is a JSON object.
namespace DictionaryExtension {

void AddIfNotNull(Json& dictionary, std::string_view key, const Json& value);
// The fallback stands in for an empty text; without one, that is left out.
void AddIfNotNull(Json& dictionary, std::string_view key, const std::string& text,
                  const std::optional<std::string>& fallback = {});

template <class T>
void AddIfNotNull(Json& dictionary, std::string_view key, const std::optional<T>& value) {
    if (value) AddIfNotNull(dictionary, key, *value);
}

}  // namespace DictionaryExtension

namespace StringExtension {

void CopyToClipboard(const std::string& text);
// Without the blanks around it.
std::string_view Trim(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace StringExtension
}  // namespace frelm
