/*
 * Helpers without state of their own for UTC time stamps, optional JSON keys, the clipboard and
 * text.
 */
#include "sdk/utilities/Extensions.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

namespace frelm {

DateTimeExtension::DateTime DateTimeExtension::UtcNow() {
    // The clock gives whole seconds, so ToIsoFormat writes .000 for this value.
    return DateTime(std::chrono::seconds(Clock::UtcNow()));
}

std::string DateTimeExtension::ToIsoFormat(DateTime time) {
    // Rounding down keeps the remainder from 0 to 999 even before 1970: -1 ms becomes second -1
    // and 999 ms.
    const auto whole = std::chrono::floor<std::chrono::seconds>(time);
    std::string text = Clock::Format(whole.time_since_epoch().count());
    return text.insert(text.rfind('Z'), fmt::format(".{:03}", (time - whole).count()));
}

void DictionaryExtension::AddIfNotNull(Json& dictionary, std::string_view key, const Json& value) {
    if (!value.IsNull()) dictionary[key] = value;
}

void DictionaryExtension::AddIfNotNull(Json& dictionary, std::string_view key, const std::string& text,
                                       const std::optional<std::string>& fallback) {
    // With neither text nor fallback, a value already under the key stays. A fallback that is
    // itself empty is still stored.
    if (!text.empty()) {
        dictionary[key] = text;
    } else if (fallback) {
        dictionary[key] = *fallback;
    }
}

void StringExtension::CopyToClipboard(const std::string& text) {
    Device::SetClipboard(text);
}

std::string_view StringExtension::Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(Blanks);
    // The result points into the caller's text, which has to outlive it. With two blanks before
    // "ab", first is 2 and the last is 3, so the length is 2.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool StringExtension::EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The bytes are taken as unsigned because tolower is undefined for negative values other than
    // EOF.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace frelm
