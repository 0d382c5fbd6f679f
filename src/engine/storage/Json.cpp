/*
 * Parses JSON text into a tree of values, writes trees back as compact text, and gives typed reads
 * that fail with the path of the offending value. Parsing feeds the library's events to a builder
 * that grows the tree in place, and starts over on a marked copy of the text when a number is too
 * large for a double. A reader holds bare pointers to the root and to one node, so the tree must
 * outlive its readers and keep its shape while they are used. Bad text and values of the wrong
 * kind both end in DataError.
 */
#include "engine/storage/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace frelm {

// Takes the parser's events, whose names are the library's.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // Whole numbers above the range of int64 become doubles: 9223372036854775807 stays whole,
    // 9223372036854775808 does not.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    // The number's own spelling tells a marker from a real zero, as both have the value 0. In the
    // marked pass "0E-0" becomes plus infinity and "-0E-0" minus infinity.
    bool number_float(double value, const std::string& text) override {
        if (marked && (text == PastRange || text == PastRange.substr(1)))
            value = std::copysign(std::numeric_limits<double>::infinity(), text == PastRange ? -1.0 : 1.0);
        return Put(value);
    }
    bool string(std::string& value) override { return Put(value); }
    bool binary(binary_t&) override { return false; }
    // Large files are lists of like records, so each gets the room that the last one took.
    bool start_object(std::size_t) override {
        Json::Object object;
        // The count of open containers is the depth of the new one. It can be MaxDepth here,
        // before Open refuses it, which is why the table has one entry more.
        object.reserve(_lastObjectSize[_open.size()]);
        return Open(std::move(object));
    }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_object() override {
        // Must come before Close: with this object still open, the count less one is the index
        // that start_object used. The outermost object uses 0 both times.
        _lastObjectSize[_open.size() - 1] = _open.back()->If<Json::Object>()->size();
        return Close();
    }
    bool end_array() override { return Close(); }
    // Kept until the value that follows is placed. An inner object may overwrite it freely, since
    // its own container was placed under the outer key when it was opened.
    bool key(std::string& name) override {
        _key = name;
        return true;
    }
    // Throwing is what ends the parse. An overflow in the first pass asks for the second one;
    // anything else, and any overflow in the second, is an error for the caller.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error) override {
        if (error.id == NumberOverflow && !marked) throw PastRangeFound{};
        throw DataError(fmt::format("not JSON at byte {}", position));
    }

    // A number that no double can hold stops the parser, and it cannot go on. So the text is parsed once more, in a
    // copy where each such number is written over by this marker, its sign kept, padded with spaces so that every byte
    // keeps its place, and read as an infinity. Numbers that the text itself writes so are first given a small e.
    static constexpr std::string_view PastRange = "-0E-0";
    static constexpr int NumberOverflow = 406;
    struct PastRangeFound {};
    bool marked = false;

private:
    static constexpr std::size_t MaxDepth = 64;

    // Puts the value into the innermost open container, or makes it the root when none is open,
    // and returns where it now lies. Duplicate keys are all kept, in the order of the text.
    Json& Place(Json value) {
        if (_open.empty()) return root = std::move(value);
        if (auto* array = std::get_if<Json::Array>(&_open.back()->_value)) return array->emplace_back(std::move(value));
        return std::get<Json::Object>(_open.back()->_value).emplace_back(_key, std::move(value)).second;
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    // The 64th nested container is accepted and the 65th throws, which also bounds the recursion
    // of the functions that walk a parsed tree.
    bool Open(Json container) {
        if (_open.size() == MaxDepth) throw DataError("nested too deeply");
        _open.push_back(&Place(std::move(container)));
        return true;
    }
    bool Close() {
        _open.pop_back();
        return true;
    }

    // Pointers into the tree, outermost first. They stay valid because only the last container
    // grows: a list cannot move its elements while one of them is still open.
    std::vector<Json*> _open;
    std::array<std::size_t, MaxDepth + 1> _lastObjectSize{};  // by depth
    std::string _key;
};

namespace {

// The end of the number that begins at `at`, as JSON has it, or `at` when none begins there.
std::size_t NumberEnd(std::string_view text, std::size_t at) {
    const auto digits = [&text](std::size_t from) {
        while (from < text.size() && text[from] >= '0' && text[from] <= '9') ++from;
        return from;
    };
    // For "-12.5e+3," this steps over the sign, 12, .5 and e+3, and returns 8. A fraction or
    // exponent without digits is left out, so "1.e5" ends after the 1.
    std::size_t end = at < text.size() && text[at] == '-' ? at + 1 : at;
    if (end == text.size() || text[end] < '0' || text[end] > '9') return at;
    // A leading zero stands alone, so "01" ends after the 0.
    end = text[end] == '0' ? end + 1 : digits(end);
    if (end + 1 < text.size() && text[end] == '.' && digits(end + 1) > end + 1) end = digits(end + 1);
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        const std::size_t sign = end + 1 < text.size() && (text[end + 1] == '+' || text[end + 1] == '-') ? 1 : 0;
        if (digits(end + 1 + sign) > end + 1 + sign) end = digits(end + 1 + sign);
    }
    return end;
}

// Every number outside texts that no double can hold written over by the marker, or by the marker without its minus
// for a positive one. Every byte keeps its place: each number is at least as long as its marker.
std::string MarkedPastRange(std::string text, std::string_view marker) {
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (inText) {
            if (text[i] == '\\') {
                // Skips the escaped character, so that \" does not end the text.
                ++i;
            } else if (text[i] == '"') {
                inText = false;
            }
            continue;
        }
        if (text[i] == '"') {
            inText = true;
            continue;
        }
        const std::size_t end = NumberEnd(text, i);
        if (end == i) continue;
        const std::string number = text.substr(i, end - i);
        if (number == marker || number == marker.substr(1)) {
            // The value stays the same, but the spelling no longer equals the marker, so the
            // second pass reads a zero and not an infinity.
            text[i + number.find('E')] = 'e';
        } else if (std::isinf(std::strtod(number.c_str(), nullptr))) {
            // "-1e999" becomes "-0E-0" and one space, "1e999" becomes "0E-0" and one space. The
            // marker fits because a positive number of four bytes reaches 9e99 at most.
            const std::string_view over = marker.substr(number.front() == '-' ? 0 : 1);
            text.replace(i, number.size(), fmt::format("{:<{}}", over, number.size()));
        }
        // The loop adds the one back. Going on inside the number would take its later digits for
        // numbers of their own.
        i = end - 1;
    }
    return text;
}

void Write(std::string& out, std::monostate) {
    out += "null";
}
void Write(std::string& out, bool value) {
    out += value ? "true" : "false";
}
void Write(std::string& out, std::int64_t value) {
    out += std::to_string(value);
}

template <std::floating_point T>
void Write(std::string& out, T value) {
    // JSON has no spelling for infinity or NaN, so an infinity that came from 1e999 is written as
    // null.
    if (!std::isfinite(value)) return Write(out, std::monostate{});
    char buffer[32];
    // Gives the shortest digits that read back as the same value of type T, so a float 0.1 is
    // written as 0.1 and not with the digits of its double. The longest double takes 24
    // characters.
    const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), value).ptr);
    out += digits;
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";  // so that it reads back as a fraction
}

void Write(std::string& out, const std::string& text) {
    // Printable ASCII without quotes or backslashes needs no escaping and skips the library.
    if (std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; })) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        // Keeps other UTF-8 as it is, and replaces invalid bytes where the library would otherwise
        // throw.
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

// Worked out only for an error, so that reading costs nothing for it.
std::optional<std::string> PathTo(const Json& from, const Json* target) {
    // Found by address, not by value, as equal values may occur many times. Each level puts its
    // step in front: the 2 in {"a":[1,2]} gives "/a/1".
    if (&from == target) return "";
    if (const auto* array = from.If<Json::Array>()) {
        for (std::size_t i = 0; i < array->size(); ++i) {
            if (const auto rest = PathTo((*array)[i], target)) return fmt::format("/{}{}", i, *rest);
        }
    } else if (const auto* object = from.If<Json::Object>()) {
        for (const auto& [key, member] : *object) {
            if (const auto rest = PathTo(member, target)) return fmt::format("/{}{}", key, *rest);
        }
    }
    return std::nullopt;
}

}  // namespace

Json::Json(Vec2 v) : Json(Object{{"x", v.x}, {"y", v.y}}) {}
Json::Json(Vec3 v) : Json(Object{{"x", v.x}, {"y", v.y}, {"z", v.z}}) {}

Json Json::Parse(std::string_view text) {
    // The parser takes a NUL byte for the end of the text, and would quietly drop what follows it.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw DataError(fmt::format("not JSON at byte {}", nul + 1));
    JsonBuilder builder;
    try {
        // The result can be ignored, since the builder's handlers for JSON text either return true
        // or throw.
        nlohmann::json::sax_parse(text, &builder);
    } catch (const JsonBuilder::PastRangeFound&) {
        // A fresh builder, because the first holds half a tree. Bytes keep their places in the
        // copy, so error positions still fit the original text.
        JsonBuilder marked;
        marked.marked = true;
        nlohmann::json::sax_parse(MarkedPastRange(std::string(text), JsonBuilder::PastRange), &marked);
        return std::move(marked.root);
    }
    return std::move(builder.root);
}

std::string Json::Dump() const {
    std::string out;
    DumpTo(out);
    return out;
}

void Json::DumpTo(std::string& out) const {
    if (const auto* array = If<Array>()) {
        out += '[';
        for (const Json& element : *array) {
            // Only the first element lies at data(), so a comma goes before each of the others.
            if (&element != array->data()) out += ',';
            element.DumpTo(out);
        }
        out += ']';
    } else if (const auto* object = If<Object>()) {
        out += '{';
        for (const auto& member : *object) {
            if (&member != object->data()) out += ',';
            Write(out, member.first);
            out += ':';
            member.second.DumpTo(out);
        }
        out += '}';
    } else {
        std::visit(
            [&out](const auto& value) {
                // The visit is compiled for lists and objects too, which have no Write and were
                // handled above. A kind added to Json needs a Write, or nothing is written for it.
                if constexpr (requires { Write(out, value); }) Write(out, value);
            },
            _value);
    }
}

std::optional<double> Json::Number() const {
    if (const auto* value = If<double>()) return *value;
    if (const auto* value = If<float>()) return *value;
    if (const auto* value = If<std::int64_t>()) return static_cast<double>(*value);
    return std::nullopt;
}

// With duplicate keys the first one wins. Null for a value that is no object.
const Json* Json::Find(std::string_view key) const {
    if (const auto* object = If<Object>()) {
        for (const auto& [name, member] : *object) {
            if (name == key) return &member;
        }
    }
    return nullptr;
}

// Any value but an object is replaced by an empty one, and a missing key is added as null. The
// reference holds only until another member is added.
Json& Json::operator[](std::string_view key) {
    if (!If<Object>()) _value = Object{};
    auto& object = std::get<Object>(_value);
    const auto member = std::ranges::find(object, key, &Object::value_type::first);
    return member != object.end() ? member->second : object.emplace_back(key, Json()).second;
}

void Json::Append(Json element) {
    if (!If<Array>()) _value = Array{};
    std::get<Array>(_value).push_back(std::move(element));
}

// Numbers compare by value whatever their type, so 1 equals 1.0. Objects compare member by member
// in order, so the same members in another order are not equal.
bool Json::operator==(const Json& other) const {
    return Number() ? Number() == other.Number() : _value == other._value;
}

// Must not return: callers go on to use the value that they have just found missing.
void JsonReader::Fail(std::string_view problem) const {
    throw DataError(
        fmt::format("{} {}", _node == _root ? "the document" : PathTo(*_root, _node).value_or("?"), problem));
}

// A field that is null counts as absent here, while operator[] accepts it and leaves the failure
// to the typed read.
bool JsonReader::Has(std::string_view key) const {
    const Json* member = _node->Find(key);
    return member && !member->IsNull();
}

JsonReader JsonReader::operator[](std::string_view key) const {
    const Json* member = _node->Find(key);
    if (!member) Fail(fmt::format("has no field {}", key));
    return {_root, member};
}

std::vector<JsonReader> JsonReader::Items() const {
    const auto* array = _node->If<Json::Array>();
    if (!array) Fail("is not a list");
    std::vector<JsonReader> items;
    for (const Json& element : *array) items.push_back({_root, &element});
    return items;
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::Members() const {
    const auto* object = _node->If<Json::Object>();
    if (!object) Fail("is not an object");
    std::vector<std::pair<std::string, JsonReader>> members;
    for (const auto& [key, member] : *object) members.emplace_back(key, JsonReader(_root, &member));
    return members;
}

template <>
bool JsonReader::As() const {
    if (!_node->If<bool>()) Fail("is not true or false");
    return *_node->If<bool>();
}

template <>
int JsonReader::As() const {
    // Only numbers held as whole ones pass: 3.0 fails, as does one outside the range of int.
    const auto* value = _node->If<std::int64_t>();
    if (!value || !std::in_range<int>(*value)) Fail("is not a whole number");
    return static_cast<int>(*value);
}

template <>
float JsonReader::As() const {
    const auto value = _node->Number();
    // The comparison is negated so that NaN fails too. An infinity from the marked pass is refused
    // here, with its path, as is 1e39.
    if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) Fail("is not a number");
    return static_cast<float>(*value);
}

template <>
std::string JsonReader::As() const {
    if (!_node->If<std::string>()) Fail("is not a text");
    return *_node->If<std::string>();
}

template <>
Color JsonReader::As() const {
    const auto color = Color::Parse(As<std::string>());
    if (!color) Fail("is not a colour");
    return *color;
}

template <>
Vec2 JsonReader::As() const {
    // Takes {"x":1,"y":2} as well as [1,2]. A value that is neither fails as having no field x.
    if (!_node->If<Json::Array>()) return {(*this)["x"].As<float>(), (*this)["y"].As<float>()};
    const auto list = ListOf<float>();
    if (list.size() != 2) Fail("is not two numbers");
    return {list[0], list[1]};
}

template <>
Vec3 JsonReader::As() const {
    if (!_node->If<Json::Array>()) return ToVec3(As<Vec2>(), (*this)["z"].As<float>());
    const auto list = ListOf<float>();
    if (list.size() != 3) Fail("is not three numbers");
    return {list[0], list[1], list[2]};
}

template <>
Curve JsonReader::As() const {
    Curve curve;
    for (const Vec2 key : ListOf<Vec2>()) curve.keys.push_back({key.x, key.y});
    // Keys of equal time pass, as does an empty list; only a time below the one before it fails.
    if (!std::ranges::is_sorted(curve.keys, {}, &Curve::Key::time)) Fail("has its keys out of order");
    return curve;
}

int JsonReader::IndexIn(const std::vector<std::string_view>& names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) Fail(fmt::format("is not one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

}  // namespace frelm
