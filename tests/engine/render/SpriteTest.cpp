/*
 * Feeds drawings to the SVG check and compares what it says with what is expected. Problem turns
 * the check's exception into text and Drawing wraps a fragment into a complete picture, so a case
 * is little more than a fragment and a message. The cases mark out both sides: numbers and classes
 * that must pass, and those that the painter would misread or never finish. The check must
 * therefore follow the painter's reading and not that of an XML parser.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/storage/Json.h"

namespace frelm {
namespace {

// What the check says of a drawing, or "" when it lets it pass.
std::string Problem(std::string text) {
    // Any other exception goes through and fails the test, so a refusal has to be a DataError.
    try {
        Sprite::CheckSvg("icon.svg", std::move(text));
        return "";
    } catch (const DataError& error) {
        return error.what();
    }
}

// Gives the picture sound sizes of its own, so whatever the check finds comes from the content.
std::string Drawing(const std::string& content) {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)svg" + content +
           "</svg>";
}

// These mark the permitted side of the limit: 999999999 passes here, and 2e9 is refused further
// down. Path numbers may follow each other without a space, so "10-20.5.5" is 10, -20.5 and 0.5.
// Long digits in an id and a long run of leading zeros do no harm. &#101; is the letter e to XML,
// yet that x passes, because the check goes by the text as it is written.
TEST(SpriteTest, LetsThroughTheNumbersThatDrawingsUse) {
    for (
        const char* content : {
            R"svg(<polygon points="4.1557e5 -3.0193e5 -5.1367e5 0" transform="matrix(1e-6 0 0 1e-6 6.4 4.8)"/>)svg",
            R"svg(<path d="M10-20.5.5L1e-7,3zm999999999 0" style="fill:#058e6e;stroke-width:2.5e1"/>)svg",
            R"svg(<circle id="path123456789012345" cx="0000000000032" cy="32" r="31" fill="#1e3000"/>)svg",
            R"svg(<g transform="rotate(45) scale(2)"><text font-size="12">1e30 is only text</text></g>)svg",
            // Too small for a double, so read as 0
            R"svg(<circle cx="32" cy="-1e-400" r="1e-400"/>)svg",
            R"svg(<path d="M0 0L9 9" style="stroke-width:1E-400;stroke-dashoffset: -0.001e-999"/>)svg",
            // Where the painter reads no number, or reads it as 0
            R"svg(<text x="0e400" font-family="0e400">0e400</text><!-- 0e400 --><metadata r="1e400"/>)svg",
            R"svg(<defs><rect width="0e400"/></defs><rect width="9" height="9" opacity=" 0e400" x="0&#101;400"/>)svg",
            R"svg(<path d="0e400 M0 0L9 9" stroke-dasharray="1 1 1 1 1 1 1 1 0e400" transform="move(0e400)"/>)svg",
            R"svg(<style>.unused{stroke-width:0e400}</style><rect class="other" width="9" height="9"/>)svg",
            // The painter gives a stop to the last gradient, wherever it stands
            R"svg(<linearGradient id="g"><stop offset="0"/></linearGradient><stop offset="1"/><rect fill="url(#g)"/>)svg",
        }) {
        EXPECT_EQ(Problem(Drawing(content)), "") << content;
    }
}

TEST(SpriteTest, RefusesADamagedDrawingWithWhatIsWrong) {
    // A sound drawing, to be damaged below by a cut or a NUL byte. The NUL is added as a single
    // character, since a string literal would end at it.
    const std::string whole = Drawing(R"svg(<circle cx="32" cy="32" r="31"/>)svg");
    // Pairs of a drawing and a part of the message. In the one with 500 zeros the exponent still
    // leaves 1e400, above the largest double of about 1.8e308.
    const std::pair<std::string, std::string> cases[] = {
        {Drawing(R"svg(<circle cx="32" cy="32" r="1e30"/>)svg"), "the r of a <circle> is beyond all measure"},
        {Drawing(R"svg(<circle cx="32" cy="32" r=".5E400"/>)svg"), "the r of a <circle> is beyond all measure"},
        {Drawing(R"svg(<circle cx="32" cy="32" r="1e400"/>)svg"), "the r of a <circle> is beyond all measure"},
        {Drawing(R"svg(<circle cx="32" cy="32" r="-1e400"/>)svg"), "the r of a <circle> is beyond all measure"},
        // Too large for a double however far down the exponent takes it
        {Drawing(R"svg(<circle style="stroke-width:1)svg" + std::string(500, '0') + R"svg(e-100"/>)svg"),
         "the stroke-width of a <circle> is beyond all measure"},
        // Eleven digits, across two words and into the bytes after the last word
        {Drawing(R"svg(<path d="M0 0L12345678901 0"/>)svg"), "the d of a <path> is beyond all measure"},
        {Drawing(R"svg(<rect x="12345678901"/>)svg"), "the x of a <rect> is beyond all measure"},
        {Drawing(R"svg(<path d="M0 0" style="fill: red; stroke-width : 2e10"/>)svg"),
         "the stroke-width of a <path> is beyond all measure"},
        {R"svg(<svg viewBox="0 0 1e30 64"></svg>)svg", "the viewBox of a <svg> is beyond all measure"},
        // Its colours are taken from beyond the one stop
        {Drawing(R"svg(<defs><radialGradient id="h"><stop offset=".2" stop-color="red"/></radialGradient></defs>)svg"
                 R"svg(<circle cx="32" cy="32" r="20" fill="url(#h)"/>)svg"),
         "a <radialGradient> holds a single <stop>"},
        {whole.substr(0, 70) + '\0' + whole.substr(70), "holds a NUL byte at byte 70"},
        {whole.substr(0, whole.size() / 2), "is not a whole drawing"},
        {"", "is not a whole drawing"},
        {"<html></html>", "is not a drawing"},
    };
    for (const auto& [text, problem] : cases) {
        // A part is enough here, since the message may say more. The name of the drawing must come
        // first.
        EXPECT_THAT(Problem(text), testing::AllOf(testing::StartsWith("icon.svg: "), testing::HasSubstr(problem)))
            << text;
    }
}

// The painter reads 0 with an exponent of 309 or more as no number, and reads the whole drawing its own way: a tag
// ends at its first '>', even within a comment.
TEST(SpriteTest, RefusesANumberThatThePainterCannotReadWhereverItTakesOne) {
    // Builds a gradient that a rectangle really uses. The attribute is an argument and not part of
    // the format, so a {} inside it comes through untouched.
    const auto gradient = [](const std::string& kind, const std::string& attribute) {
        return Drawing(fmt::format(R"svg(<defs><{0} id="g" {1}><stop offset="0" stop-color="#fff"/></{0}></defs>)svg"
                                   R"svg(<rect width="64" height="64" fill="url(#g)"/>)svg",
                                   kind, attribute));
    };
    // An opening tag left unfinished, for the cases that set the size or the viewBox themselves.
    const std::string svg = R"svg(<svg xmlns="http://www.w3.org/2000/svg" )svg";
    // Each with {} where the number stands, and what is said of it.
    std::vector<std::pair<std::string, std::string>> places;
    // The doubled braces come out of the inner format as {}, so for x1 the attribute reads x1="{}"
    // and waits for its number.
    for (const char* measure : {"x1", "y1", "x2", "y2"})
        places.emplace_back(gradient("linearGradient", fmt::format(R"({}="{{}}")", measure)),
                            fmt::format("the {} of a <linearGradient>", measure));
    for (const char* measure : {"cx", "cy", "r", "fx", "fy"})
        places.emplace_back(gradient("radialGradient", fmt::format(R"({}="{{}}")", measure)),
                            fmt::format("the {} of a <radialGradient>", measure));
    places.emplace_back(gradient("linearGradient", R"svg(gradientTransform="translate(1 {})")svg"),
                        "the gradientTransform of a <linearGradient>");
    places.emplace_back(Drawing(R"svg(<defs><linearGradient><stop offset="{}"/></linearGradient></defs>)svg"),
                        "the offset of a <stop>");
    // Attributes that any shape can carry, tried on a circle, with the braces doubled as above.
    for (const char* opacity :
         {"opacity", "fill-opacity", "stroke-opacity", "stop-opacity", "stroke-miterlimit", "stroke-width"})
        places.emplace_back(Drawing(fmt::format(R"svg(<circle r="9" {}="{{}}"/>)svg", opacity)),
                            fmt::format("the {} of a <circle>", opacity));
    // The message names the element that the number takes effect on. A number in the rule for
    // .coin is therefore reported for the <rect> that has the class, and not for the <style>.
    places.insert(
        places.end(),
        {
            {Drawing(R"svg(<g transform="matrix(1 0 0 1 {} 0)"/>)svg"), "the transform of a <g>"},
            {Drawing(R"svg(<path d="M0 0L9 {}z"/>)svg"), "the d of a <path>"},
            {Drawing(R"svg(<polygon points="0 0 9 9 {} 0"/>)svg"), "the points of a <polygon>"},
            {Drawing(R"svg(<rect width="9" height="{}"/>)svg"), "the height of a <rect>"},
            {Drawing(R"svg(<rect width="9" height="9" stroke-dasharray="2,{}"/>)svg"),
             "the stroke-dasharray of a <rect>"},
            {svg + R"svg(width="64" height="64" viewBox="0 0 64 {}"/>)svg", "the viewBox of a <svg>"},
            {svg + R"svg(width="{}" height="64"/>)svg", "the width of a <svg>"},
            {Drawing(R"svg(<rect width="9" height="9" style="fill:red; stroke-width : {} ;"/>)svg"),
             "the stroke-width of a <rect>"},
            {Drawing(R"svg(<style>.coin{fill:red;transform:scale({})}</style><rect class="coin"/>)svg"),
             "the transform of a <rect>"},
            // What XML passes over, but not the painter
            {Drawing(R"svg(<!-- a > <defs><linearGradient id="g" x2="{}"/></defs> -->)svg"),
             "the x2 of a <linearGradient>"},
            {Drawing(R"svg(<![CDATA[ a > <radialGradient r="{}"/> ]]>)svg"), "the r of a <radialGradient>"},
            {Drawing(R"svg(<?frelm a > <circle r="{}"/> ?>)svg"), "the r of a <circle>"},
            {R"svg(<!DOCTYPE svg [ <!-- a > <circle r="{}"/> --> ]>)svg" + Drawing(""), "the r of a <circle>"},
            {Drawing(R"svg(<rect width="9" height="9" id="a > <circle r='{}'/>"/>)svg"), "the r of a <circle>"},
        });
    for (const auto& [place, problem] : places) {
        // The first five are zeros, with a sign, a leading point, a capital E or an exponent too
        // long for an int. They are worth 0 and must be refused all the same. The last two are
        // simply too large.
        for (const char* number : {"0e400", "-0e400", ".0e400", "0E+999", "0e99999999999", "1e400", "2e9"}) {
            std::string text = place;
            // Replaced by hand, because some places hold the braces of a style rule, which fmt
            // would take for fields of its own. The search finds the empty pair and passes over
            // ".coin{fill".
            text.replace(text.find("{}"), 2, number);
            // The whole message is compared, so the right attribute and the right element have to
            // be named.
            EXPECT_EQ(Problem(text), fmt::format("icon.svg: {} is beyond all measure", problem)) << text;
        }
    }
}

// A class is taken when its name comes, and only what came of the <style> before counts.
TEST(SpriteTest, RefusesAClassThatThePainterCannotFinish) {
    // Each class takes the next twice, so that the first is taken a million times over
    std::string doubling = "<style>";
    // For i = 0 this gives .c0{class:c1;class:c1}. With 20 such steps c20 would be reached 2^20 =
    // 1,048,576 times, so the check has to give up early and not follow them to the end.
    for (int i = 0; i < 20; ++i) doubling += fmt::format(".c{0}{{class:c{1};class:c{1}}} ", i, i + 1);
    doubling += R"svg(.c20{fill:red}</style><rect class="c0"/>)svg";
    // An empty problem marks a drawing that must pass. A rule without its closing brace is
    // unfinished even if an earlier rule of the same name was complete. It does no harm while no
    // element takes it, as with .edge in the last case. In a ring of two the class named is the
    // one that the element asked for.
    const std::pair<std::string, std::string> cases[] = {
        {doubling, "the classes of a <rect> take each other too often"},
        {R"svg(<style>.coin{fill:red</style><rect class="coin"/>)svg", "the class coin of a <rect> is left unfinished"},
        {R"svg(<style>.coin </style><g class="coin"/>)svg", "the class coin of a <g> is left unfinished"},
        {R"svg(<style>.coin{fill:red} .coin{fill:blue</style><rect class="coin"/>)svg",
         "the class coin of a <rect> is left unfinished"},
        {R"svg(<style>.coin{class:coin}</style><rect class="coin"/>)svg", "the class coin of a <rect> takes itself"},
        {R"svg(<style>.a{class:b} .b{class:a}</style><rect class="a"/>)svg", "the class a of a <rect> takes itself"},
        // Taken before it came, or never taken
        {R"svg(<rect class="coin"/><style>.coin{fill:red</style>)svg", ""},
        {R"svg(<style>.coin{fill:red}.edge{fill:blue</style><rect class="coin"/>)svg", ""},
    };
    for (const auto& [content, problem] : cases) {
        // The prefix is added only to real problems, since Problem returns plain "" for a drawing
        // that passes.
        EXPECT_EQ(Problem(Drawing(content)), problem.empty() ? "" : "icon.svg: " + problem) << content;
    }
}

}  // namespace
}  // namespace frelm
