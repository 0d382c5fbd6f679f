/*
 * Reads typed values from a JSON object by first turning whatever is there into text.
 * GetStringFromDictionary does the lookup, GetDoubleFromDictionary parses its text with
 * ParseNumber, and GetIntFromDictionary narrows that double. A number and a text that holds the
 * same number therefore read alike.
 */
#include "sdk/hovra/HovraSdkUtils.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "sdk/utilities/Extensions.h"

namespace frelm::Zarquen::HOVRA::Internal::HovraSdkUtils {
namespace {

bool IsSign(char c) {
    return c == '+' || c == '-';
}

// Takes blanks, thousands separators, an exponent, and a sign before or after the digits or as brackets around them.
std::optional<double> ParseNumber(std::string_view text) {
    text = StringExtension::Trim(text);
    if (text.empty()) return std::nullopt;

    // Brackets mean a negative amount, so "(1,250)" gives -1250, as "-1250" and "1250-" do.
    const bool bracketed = text.starts_with('(') && text.ends_with(')');
    const bool negative = bracketed || text.starts_with('-') || text.ends_with('-');
    if (bracketed) {
        text = text.substr(1, text.size() - 2);
    } else if (IsSign(text.front())) {
        text.remove_prefix(1);
    } else if (IsSign(text.back())) {
        text.remove_suffix(1);
    }
    // After one sign is gone the rest must begin with a digit or a point. That turns away a second
    // sign, a lone "-", "()" and the words "inf" and "nan", which from_chars would take.
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;

    std::string digits(text);
    // Commas go wherever they stand, so "1,2,3" reads as 123.
    std::erase(digits, ',');
    double value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::string ToInvariantString(const Json& value) {
    if (const auto* text = value.If<std::string>()) return *text;
    if (const auto* flag = value.If<bool>()) return *flag ? "True" : "False";
    return value.Dump();
}

std::string GetStringFromDictionary(const Json& dictionary, std::string_view key, const std::string& fallback) {
    const Json* value = dictionary.Find(key);
    return value && !value->IsNull() ? ToInvariantString(*value) : fallback;
}

int GetIntFromDictionary(const Json& dictionary, std::string_view key, int fallback) {
    const double value = GetDoubleFromDictionary(dictionary, key, fallback);
    // A fraction or a value outside int gives the fallback: "3e2" gives 300, "2.5" does not count.
    // The range is checked before the cast, which is undefined for a double that int cannot hold.
    return value == std::trunc(value) && value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : fallback;
}

double GetDoubleFromDictionary(const Json& dictionary, std::string_view key, double fallback) {
    return ParseNumber(GetStringFromDictionary(dictionary, key)).value_or(fallback);
}

bool GetBoolFromDictionary(const Json& dictionary, std::string_view key, bool fallback) {
    const std::string text = GetStringFromDictionary(dictionary, key);
    const auto is = [&text](std::string_view word) {
        return StringExtension::EqualsIgnoringCase(StringExtension::Trim(text), word);
    };
    // Text that is neither word gives the fallback, and so does the number 1, which arrives here
    // as "1".
    return is("True") || (fallback && !is("False"));
}

}  // namespace frelm::Zarquen::HOVRA::Internal::HovraSdkUtils
