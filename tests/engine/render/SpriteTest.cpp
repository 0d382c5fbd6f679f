#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/storage/Json.h"

namespace frelm {
namespace {

// What the check says of a drawing, or "" when it lets it pass.
std::string Problem(std::string text) {
    try {
        Sprite::CheckSvg("icon.svg", std::move(text));
        return "";
    } catch (const DataError& error) {
        return error.what();
    }
}

std::string Drawing(const std::string& content) {
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)svg" + content +
           "</svg>";
}

TEST(SpriteTest, LetsThroughTheNumbersThatDrawingsUse) {
    for (const char* content : {
             R"svg(<polygon points="4.1557e5 -3.0193e5 -5.1367e5 0" transform="matrix(1e-6 0 0 1e-6 6.4 4.8)"/>)svg",
             R"svg(<path d="M10-20.5.5L1e-7,3zm999999999 0" style="fill:#058e6e;stroke-width:2.5e1"/>)svg",
             R"svg(<circle id="path123456789012345" cx="0000000000032" cy="32" r="31" fill="#1e3000"/>)svg",
             R"svg(<g transform="rotate(45) scale(2)"><text font-size="12">1e30 is only text</text></g>)svg",
             // Too small for a double, so read as 0
             R"svg(<circle cx="32" cy="-1e-400" r="1e-400"/>)svg",
             R"svg(<path d="M0 0L9 9" style="stroke-width:1E-400;stroke-dashoffset: -0.001e-999"/>)svg",
         }) {
        EXPECT_EQ(Problem(Drawing(content)), "") << content;
    }
}

TEST(SpriteTest, RefusesADamagedDrawingWithWhatIsWrong) {
    const std::string whole = Drawing(R"svg(<circle cx="32" cy="32" r="31"/>)svg");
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
        {whole.substr(0, 70) + '\0' + whole.substr(70), "holds a NUL byte at byte 70"},
        {whole.substr(0, whole.size() / 2), "is not a whole drawing"},
        {"", "is not a whole drawing"},
        {"<html></html>", "is not a drawing"},
    };
    for (const auto& [text, problem] : cases) {
        EXPECT_THAT(Problem(text), testing::AllOf(testing::StartsWith("icon.svg: "), testing::HasSubstr(problem)))
            << text;
    }
}

}  // namespace
}  // namespace frelm
