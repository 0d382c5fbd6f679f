#include "engine/render/SvgReading.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/storage/Resources.h"

namespace frelm {
namespace {

// What the painter skips as white space.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// The painter reads its texts up to a NUL, which it finds where a view ends.
char At(std::string_view text, std::size_t at) {
    return at < text.size() ? text[at] : '\0';
}

bool BeginsNumber(char c) {
    return c == '-' || c == '+' || c == '.' || IsDigit(c);
}

// The digits from `at` on, with the value that the painter's library makes of them: the largest integer when they
// hold more.
long long ReadDigits(std::string_view text, std::size_t& at) {
    long long value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        const int digit = text[at] - '0';
        value = value >= LLONG_MAX / 10 && value > (LLONG_MAX - digit) / 10 ? LLONG_MAX : value * 10 + digit;
    }
    return value;
}

// Ten to a power as the painter's library gives it. Up to the 22nd power it is exact, as a double holds it whole.
double TenTo(double power) {
    static constexpr double Exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (power >= 0 && power < std::size(Exact)) return Exact[static_cast<std::size_t>(power)];
    return std::pow(10.0, power);
}

// A number as the painter reckons it, before it makes a float of it: the whole part and the fraction each as an
// integer, the fraction divided by ten to the number of its digits, and the sum times ten to the exponent. So 0 with
// an exponent of 309 or more is no number at all, as ten to it is infinite. The exponent's digits may follow blanks
// and a sign.
double Reckon(std::string_view text) {
    std::size_t at = 0;
    double sign = 1;
    if (At(text, at) == '+') {
        ++at;
    } else if (At(text, at) == '-') {
        sign = -1;
        ++at;
    }
    double value = 0;
    bool read = false;
    if (IsDigit(At(text, at))) {
        value = static_cast<double>(ReadDigits(text, at));
        read = true;
    }
    if (At(text, at) == '.' && IsDigit(At(text, ++at))) {
        const std::size_t start = at;
        const long long fraction = ReadDigits(text, at);
        value += static_cast<double>(fraction) / TenTo(static_cast<double>(at - start));
        read = true;
    }
    if (!read) return 0;
    if (At(text, at) == 'e' || At(text, at) == 'E') {
        ++at;
        while (IsBlank(At(text, at))) ++at;
        const bool negative = At(text, at) == '-';
        if (At(text, at) == '-' || At(text, at) == '+') ++at;
        if (IsDigit(At(text, at))) {
            long exponent = 0;
            for (; IsDigit(At(text, at)); ++at) {
                const int digit = text[at] - '0';
                exponent =
                    exponent >= LONG_MAX / 10 && exponent > (LONG_MAX - digit) / 10 ? LONG_MAX : exponent * 10 + digit;
            }
            value *= TenTo(static_cast<double>(negative ? -exponent : exponent));
        }
    }
    return value * sign;
}

// Whether the float that the painter makes of the number is finite and within measure. Most numbers have no exponent
// and few digits before the point, and need no reckoning: their fraction is less than 1.
bool IsWithinMeasure(std::string_view number) {
    std::size_t at = At(number, 0) == '-' || At(number, 0) == '+' ? 1 : 0;
    const std::size_t whole = at;
    while (IsDigit(At(number, at))) ++at;
    const bool few = at - whole <= 9;
    if (At(number, at) == '.') {
        ++at;
        while (IsDigit(At(number, at))) ++at;
    }
    if (few && At(number, at) != 'e' && At(number, at) != 'E') return true;
    const double value = Reckon(number);
    return std::abs(value) <= FLT_MAX && std::abs(static_cast<float>(value)) <= Resources::LargestNumber;
}

// Whether every number in the text is plain, as it holds no e and no ten digits in a row. Most outlines are so, and
// are passed over at once.
bool IsPlainThroughout(std::string_view text) {
    constexpr int MostDigits = 9;
    int digits = 0;  // in a row
    for (const char c : text) {
        if (IsDigit(c)) {
            if (++digits > MostDigits) return false;
        } else if ((c | 0x20) == 'e') {
            return false;
        } else {
            digits = 0;
        }
    }
    return true;
}

// The characters of a number as the painter takes them, of which it keeps the first 63: a sign, digits, a point,
// digits, and an exponent unless its e begins a unit (em, ex).
class Number {
public:
    // Moves `at` past all that the number holds.
    Number(std::string_view text, std::size_t& at) {
        // By pointer, as the drawings of the flags hold nearly half a million numbers.
        const char* const begin = text.data() + at;
        const char* const end = text.data() + text.size();
        const char* next = begin;
        const auto sign = [&] {
            if (next != end && (*next == '-' || *next == '+')) ++next;
        };
        const auto digits = [&] {
            while (next != end && IsDigit(*next)) ++next;
        };
        sign();
        const char* const whole = next;
        digits();
        _plain = static_cast<std::size_t>(next - whole) <= MostPlainDigits;
        if (next != end && *next == '.') {
            ++next;
            digits();
        }
        if (next != end && (*next == 'e' || *next == 'E') && (next + 1 == end || (next[1] != 'm' && next[1] != 'x'))) {
            _plain = false;
            ++next;
            sign();
            digits();
        }
        const auto length = static_cast<std::size_t>(next - begin);
        _kept = std::string_view(begin, std::min(length, MostKept));
        at += length;
    }

    std::string_view Kept() const { return _kept; }
    // Whether it is within measure however it is reckoned, as are all but a few: with no exponent and few digits
    // before the point. What the painter keeps of such a number is such a number too.
    bool IsPlain() const { return _plain; }
    // Whether the painter takes it for a coordinate in a path, and not for a command.
    bool IsCoordinate() const {
        const std::size_t at = _kept.starts_with('-') || _kept.starts_with('+') ? 1 : 0;
        return IsDigit(At(_kept, at)) || At(_kept, at) == '.';
    }

private:
    static constexpr std::size_t MostKept = 63;
    static constexpr std::size_t MostPlainDigits = 9;

    std::string_view _kept;
    bool _plain;
};

// How many numbers the painter takes for a command of a path, or -1 for what is no command.
int ArgumentsOf(char command) {
    switch (command | 0x20) {
        case 'v':
        case 'h':
            return 1;
        case 'm':
        case 'l':
        case 't':
            return 2;
        case 'q':
        case 's':
            return 4;
        case 'c':
            return 6;
        case 'a':
            return 7;
        case 'z':
            return 0;
        default:
            return -1;
    }
}

// Thrown where the walk finds what the painter would crash on.
struct Unpaintable {
    std::string problem;
};

// Walks a drawing as the painter does, seeing its tags, attributes, styles and classes as it sees them, and reads
// each number that it would take as it would take it.
class Walk {
public:
    void Read(std::string_view text) {
        // Text between tags, which only a <style> uses, and tags, which end at the first '>'. What follows the last
        // tag is never read.
        for (std::size_t mark = 0;;) {
            const std::size_t open = text.find('<', mark);
            if (open == std::string_view::npos) return;
            Content(text.substr(mark, open - mark));
            const std::size_t close = text.find('>', open + 1);
            if (close == std::string_view::npos) return;
            Tag(text.substr(open + 1, close - open - 1));
            mark = close + 1;
        }
    }

    // The painter fills the colours of a gradient of one stop from as many stops as it has colours, reading far
    // beyond the one, and so may crash. Gradients that take their stops from another are painted with its stops.
    void CheckStops() const {
        for (const auto& [gradient, stops] : _stops) {
            if (stops == 1) throw Unpaintable{fmt::format("a <{}> holds a single <stop>", gradient)};
        }
    }

private:
    // A class of a <style>, which has no properties until its '}' comes.
    struct Class {
        std::string name;  // with its '.'
        std::optional<std::string> properties;
        bool taking = false;
    };

    using Attributes = std::vector<std::pair<std::string_view, std::string_view>>;

    static constexpr std::size_t MostAttributes = 127;      // of a tag; the painter reads no more
    static constexpr std::size_t LongestDeclaration = 511;  // of a style's name or value, beyond which it is cut
    static constexpr std::size_t LongestDash = 63;
    static constexpr int MostDashes = 8;
    static constexpr int MostTakings = 10000;  // of classes in a drawing, far more than any needs

    void Tag(std::string_view tag) {
        std::size_t at = 0;
        while (IsBlank(At(tag, at))) ++at;
        const bool start = At(tag, at) != '/';
        bool end = !start;
        if (end) ++at;
        // Comments, character data, the doctype and processing instructions, to their first '>'.
        if (at >= tag.size() || tag[at] == '?' || tag[at] == '!') return;
        const std::size_t nameStart = at;
        while (at < tag.size() && !IsBlank(tag[at])) ++at;
        const std::string_view name = tag.substr(nameStart, at - nameStart);
        ++at;

        Attributes& attributes = _attributes;
        attributes.clear();
        while (!end && attributes.size() < MostAttributes) {
            while (IsBlank(At(tag, at))) ++at;
            if (at >= tag.size()) break;
            if (tag[at] == '/') {
                end = true;
                break;
            }
            const std::size_t keyStart = at;
            while (at < tag.size() && !IsBlank(tag[at]) && tag[at] != '=') ++at;
            const std::string_view key = tag.substr(keyStart, at - keyStart);
            // Whatever stands before the first quote, the value begins after it and ends at its match.
            at = tag.find_first_of("\"'", at + 1);
            if (at == std::string_view::npos) break;
            const std::size_t valueStart = at + 1;
            at = std::min(tag.find(tag[at], valueStart), tag.size());
            attributes.emplace_back(key, tag.substr(valueStart, at - valueStart));
            ++at;
        }
        if (start) Start(name, attributes);
        if (end) End(name);
    }

    void Start(std::string_view name, const Attributes& attributes) {
        _element = name;
        if (_inDefinitions) {
            // Nothing else is drawn there.
            if (name == "linearGradient" || name == "radialGradient") {
                Gradient(attributes);
            } else if (name == "stop") {
                Stop(attributes);
            } else if (name == "style") {
                _inStyle = true;
            }
            return;
        }
        const auto sized = [&](std::initializer_list<std::string_view> measures) {
            for (const auto& [key, value] : attributes) {
                Shared(key, value);
                if (IsOneOf(key, measures)) Coordinate(key, value);
            }
        };
        if (name == "g") {
            for (const auto& [key, value] : attributes) Shared(key, value);
        } else if (name == "stop") {
            Stop(attributes);
        } else if (name == "path") {
            // Only the last outline counts, and it is read after the rest.
            std::optional<std::string_view> outline;
            for (const auto& [key, value] : attributes) {
                if (key == "d") {
                    outline = value;
                } else {
                    Shared(key, value);
                }
            }
            if (outline) Path(*outline);
        } else if (name == "rect") {
            sized({"x", "y", "width", "height", "rx", "ry"});
        } else if (name == "circle") {
            sized({"cx", "cy", "r"});
        } else if (name == "ellipse") {
            sized({"cx", "cy", "rx", "ry"});
        } else if (name == "line") {
            sized({"x1", "y1", "x2", "y2"});
        } else if (name == "polyline" || name == "polygon") {
            for (const auto& [key, value] : attributes) {
                Shared(key, value);
                if (key == "points") Points(key, value);
            }
        } else if (name == "linearGradient" || name == "radialGradient") {
            Gradient(attributes);
        } else if (name == "defs") {
            _inDefinitions = true;
        } else if (name == "svg") {
            Svg(attributes);
        } else if (name == "style") {
            _inStyle = true;
        }
    }

    void End(std::string_view name) {
        if (name == "defs") _inDefinitions = false;
        if (name == "style") _inStyle = false;
    }

    // A <style>'s text: selectors, and the properties of each between '{' and '}'. Only classes are kept.
    void Content(std::string_view text) {
        if (!_inStyle) return;
        enum { Between, InSelector, InProperties } state = Between;
        std::size_t waiting = 0;  // the last classes, that await their properties
        std::size_t start = 0;
        for (std::size_t at = 0; at < text.size(); ++at) {
            const char c = text[at];
            if (state == InProperties) {
                if (c == '{') {
                    start = at + 1;
                } else if (c == '}') {
                    for (; waiting > 0; --waiting)
                        _classes[_classes.size() - waiting].properties = std::string(text.substr(start, at - start));
                    state = Between;
                }
            } else if (IsBlank(c) || c == '{' || c == ',') {
                if (state == InSelector) {
                    if (text[start] == '.') {
                        _classes.push_back({std::string(text.substr(start, at - start))});
                        ++waiting;
                    }
                    start = at + 1;
                    state = c == ',' ? Between : InProperties;
                }
            } else if (state == Between) {
                start = at;
                state = InSelector;
            }
        }
    }

    // The attributes that the painter reads on whatever it draws.
    void Shared(std::string_view key, std::string_view value) {
        if (key == "style") {
            Style(value);
        } else if (IsOneOf(key, {"opacity", "fill-opacity", "stroke-opacity", "stop-opacity", "stroke-miterlimit"})) {
            // Read where it stands, without a look at where the number ends.
            Check(key, value);
        } else if (IsOneOf(key, {"stroke-width", "stroke-dashoffset", "font-size", "offset"})) {
            Coordinate(key, value);
        } else if (key == "stroke-dasharray") {
            Dashes(key, value);
        } else if (key == "transform") {
            Transform(key, value);
        } else if (key == "class") {
            Take(value);
        }
    }

    // "name: value; ...", each name and value cut at 511 characters, and read as an attribute would be.
    void Style(std::string_view style) {
        for (std::size_t at = 0; at < style.size();) {
            while (IsBlank(At(style, at))) ++at;
            const std::size_t end = std::min(style.find(';', at), style.size());
            const std::string_view declaration = style.substr(at, end - at);
            at = end + 1;
            const std::size_t colon = declaration.find(':');
            std::string_view key = declaration.substr(0, colon);
            while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
            if (colon == std::string_view::npos) {
                // A name alone has no value, but for a ';' that follows it at once, which the painter takes into
                // the name.
                if (key.size() == declaration.size() && end < style.size()) continue;
                Shared(key.substr(0, LongestDeclaration), "");
                continue;
            }
            std::string_view value = declaration.substr(colon);
            while (!value.empty() && (value.front() == ':' || IsBlank(value.front()))) value.remove_prefix(1);
            while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
            Shared(key.substr(0, LongestDeclaration), value.substr(0, LongestDeclaration));
        }
    }

    void Take(std::string_view name) {
        for (auto taken = _classes.rbegin(); taken != _classes.rend(); ++taken) {
            if (std::string_view(taken->name).substr(1) != name) continue;
            if (!taken->properties)
                throw Unpaintable{fmt::format("the class {} of a <{}> is left unfinished", name, _element)};
            if (taken->taking) throw Unpaintable{fmt::format("the class {} of a <{}> takes itself", name, _element)};
            // Classes that take each other twice over would keep the painter at it for minutes.
            if (++_takings > MostTakings)
                throw Unpaintable{fmt::format("the classes of a <{}> take each other too often", _element)};
            taken->taking = true;
            Style(*taken->properties);
            taken->taking = false;
        }
    }

    void Gradient(const Attributes& attributes) {
        for (const auto& [key, value] : attributes) {
            if (key == "id") continue;
            Shared(key, value);
            if (key == "gradientTransform") Transform(key, value);
            // Both kinds take all of them.
            if (IsOneOf(key, {"cx", "cy", "r", "fx", "fy", "x1", "y1", "x2", "y2"})) Coordinate(key, value);
        }
        _stops.emplace_back(_element, 0);
    }

    // A stop belongs to the last gradient that came, wherever it stands.
    void Stop(const Attributes& attributes) {
        for (const auto& [key, value] : attributes) Shared(key, value);
        if (!_stops.empty()) ++_stops.back().second;
    }

    void Svg(const Attributes& attributes) {
        for (const auto& [key, value] : attributes) {
            Shared(key, value);
            if (key == "width" || key == "height") Coordinate(key, value);
            // The painter reads no more of the tag after a view box that ends early.
            if (key == "viewBox" && !ViewBox(key, value)) return;
        }
    }

    bool ViewBox(std::string_view key, std::string_view value) {
        std::size_t at = 0;
        for (int corner = 0; corner < 4; ++corner) {
            if (corner > 0) {
                while (IsBlank(At(value, at)) || At(value, at) == '%' || At(value, at) == ',') ++at;
                if (at >= value.size()) return false;
            }
            Check(key, Number(value, at));
        }
        return true;
    }

    // A number at the start of the value, and perhaps a unit.
    void Coordinate(std::string_view key, std::string_view value) {
        std::size_t at = 0;
        Check(key, Number(value, at));
    }

    void Dashes(std::string_view key, std::string_view value) {
        if (value.starts_with('n')) return;  // none
        std::size_t at = 0;
        for (int dash = 0; dash < MostDashes; ++dash) {
            while (IsBlank(At(value, at)) || At(value, at) == ',') ++at;
            const std::size_t start = at;
            while (at < value.size() && !IsBlank(value[at]) && value[at] != ',') ++at;
            if (at == start) return;
            Coordinate(key, value.substr(start, std::min(at - start, LongestDash)));
        }
    }

    // Transforms one after the other, each of them a name and its numbers between '(' and the next ')'.
    void Transform(std::string_view key, std::string_view value) {
        static constexpr std::pair<std::string_view, int> Kinds[] = {{"matrix", 6}, {"translate", 2}, {"scale", 2},
                                                                     {"rotate", 3}, {"skewX", 1},     {"skewY", 1}};
        for (std::size_t at = 0; at < value.size();) {
            const std::string_view rest = value.substr(at);
            const auto kind =
                std::ranges::find_if(Kinds, [rest](const auto& kind) { return rest.starts_with(kind.first); });
            const std::size_t length = kind == std::end(Kinds) ? 0 : Arguments(key, rest, kind->second);
            at += std::max(length, std::size_t{1});
        }
    }

    // How far the painter moves on past the transform, or 0 when it holds more numbers than it takes.
    std::size_t Arguments(std::string_view key, std::string_view transform, int most) {
        const std::size_t open = transform.find('(');
        if (open == std::string_view::npos) return 1;
        const std::size_t close = transform.find(')', open);
        if (close == std::string_view::npos) return 1;
        int taken = 0;
        for (std::size_t at = open; at < close;) {
            if (!BeginsNumber(transform[at])) {
                ++at;
                continue;
            }
            if (taken++ >= most) return 0;
            Check(key, Number(transform, at));
        }
        return close;
    }

    // The painter takes a coordinate only after a command that takes numbers, and after the first move.
    void Path(std::string_view outline) {
        if (IsPlainThroughout(outline)) return;
        char command = '\0';
        int taken = 0;
        int needed = 0;
        bool moved = false;
        for (std::size_t at = 0;;) {
            while (IsBlank(At(outline, at)) || At(outline, at) == ',') ++at;
            if (at >= outline.size()) return;
            char next = outline[at];
            if (BeginsNumber(next)) {
                const Number number(outline, at);
                if (command != '\0' && number.IsCoordinate()) {
                    Check("d", number);
                    if (++taken >= needed) {
                        if ((command | 0x20) == 'm') {
                            command = command == 'm' ? 'l' : 'L';
                            needed = 2;
                            moved = true;
                        }
                        taken = 0;
                    }
                    continue;
                }
                next = number.Kept().front();
            } else {
                ++at;
            }
            command = next;
            if ((command | 0x20) == 'm') {
                taken = 0;
            } else if (!moved) {
                command = '\0';
            }
            if ((command | 0x20) == 'z') taken = 0;
            needed = ArgumentsOf(command);
            if (needed < 0) {
                command = '\0';
                needed = 0;
            }
        }
    }

    // Every number, commands taken for 0.
    void Points(std::string_view key, std::string_view points) {
        if (IsPlainThroughout(points)) return;
        for (std::size_t at = 0; at < points.size();) {
            if (BeginsNumber(points[at])) {
                Check(key, Number(points, at));
            } else {
                ++at;
            }
        }
    }

    void Check(std::string_view key, const Number& number) const {
        if (!number.IsPlain()) Check(key, number.Kept());
    }

    void Check(std::string_view key, std::string_view number) const {
        if (IsWithinMeasure(number)) return;
        throw Unpaintable{fmt::format("the {} of a <{}> is beyond all measure", key, _element)};
    }

    std::string_view _element;  // whose attributes are read
    bool _inDefinitions = false;
    bool _inStyle = false;
    std::vector<Class> _classes;  // in the order that they came
    int _takings = 0;
    std::vector<std::pair<std::string_view, int>> _stops;  // of each gradient, in the order that they came
    Attributes _attributes;
};

}  // namespace

std::optional<std::string> FindUnpaintable(std::string_view text) {
    try {
        Walk walk;
        walk.Read(text);
        walk.CheckStops();
    } catch (const Unpaintable& unpaintable) {
        return unpaintable.problem;
    }
    return std::nullopt;
}

}  // namespace frelm
