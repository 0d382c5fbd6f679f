// What contestants start a match with: a colour and an outline.

#include <charconv>
#include <optional>
#include <sstream>

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "game/config/PellomirsConfigs.h"
#include "game/match/GameManager.h"
#include "game/skins/SkinManager.h"
#include "sdk/utilities/Extensions.h"

namespace frelm {
namespace {

// Both the middle of the shape space, which runs from 0 to 256, and the divisor that brings its
// offsets to -1..1.
constexpr float HalfShapeSpace = 128;
constexpr float StartBiggerScale = 30;
// The bots that open a match take these sizes in turn; those that come later all start small.
constexpr std::array WeightedScales{25.0f, 20.0f, 15.0f, 9.0f, 8.0f, 7.0f, 6.0f, 4.0f};
constexpr double OpeningSeconds = 1;
constexpr float LateBotScale = 4;

int DrawWeight(const Skin& skin) {
    // One free colour in the pool weighs as much as four achievement colours.
    return skin.IsFree() ? 4 : 1;
}

std::optional<float> ParseNumber(std::string_view field) {
    field = StringExtension::Trim(field);
    float number = 0;
    const auto [end, error] = std::from_chars(field.begin(), field.end(), number);
    // from_chars stops at the first character it cannot use, so "12px" is caught by end falling
    // short. It also accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc{} || end != field.end() || !std::isfinite(number)) return {};
    return number;
}

// Blank lines are skipped, but one bad line fails the whole text. What follows a second comma is
// ignored, so "10,20,7" gives (10, 20). Text with no points at all gives an empty list, which is
// not a failure.
std::optional<std::vector<Vec2>> ParseOutline(const std::string& text) {
    std::vector<Vec2> points;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (StringExtension::Trim(line).empty()) continue;
        const std::size_t comma = line.find(',');
        if (comma == std::string::npos) return {};
        const std::string_view rest = std::string_view(line).substr(comma + 1);
        const auto x = ParseNumber(std::string_view(line).substr(0, comma));
        const auto y = ParseNumber(rest.substr(0, rest.find(',')));
        if (!x || !y) return {};
        points.push_back({*x, *y});
    }
    return points;
}

// Twice the area that the outline goes round, of either sign.
float DoubleArea(const std::vector<Vec2>& outline) {
    float area = 0;
    // The remainder joins the last point to the first. The square (0,0), (10,0), (10,10), (0,10)
    // sums to 0 + 100 + 100 + 0 = 200, twice its area; the opposite direction gives -200.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area;
}

}  // namespace

std::vector<Vec2> SkinManager::ReadOutline(const std::string& text) {
    constexpr float ShapeSpace = 2 * HalfShapeSpace;
    // A sliver narrower than a hundredth of the shape space could not be told from a line once scaled.
    constexpr float SmallestArea = ShapeSpace * ShapeSpace / 100;
    std::vector<Vec2> points;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (StringExtension::Trim(line).empty()) continue;
        // Parsed one line at a time so that the error can name the line. A line that is not blank
        // yields exactly one point or a failure, so front() has something to return.
        const auto parsed = ParseOutline(line);
        if (!parsed) throw DataError(fmt::format("line {} is not two numbers with a comma between", number));
        const Vec2 point = parsed->front();
        // The borders belong to the space: 0 and 256 both pass.
        if (!(point.x >= 0 && point.x <= ShapeSpace && point.y >= 0 && point.y <= ShapeSpace))
            throw DataError(fmt::format("line {} lies outside the shape space, from 0 to {}", number, ShapeSpace));
        points.push_back(point);
    }
    if (points.size() < 3) throw DataError("holds fewer than three points");
    // The outline could still look whole where its text was cut within a number.
    if (!text.ends_with('\n')) throw DataError(fmt::format("line {} was cut short: it has no line feed", number));
    // Both sides are doubled: the smallest area is 256 * 256 / 100 = 655.36, so the sum must reach
    // 1310.72. The absolute value lets either direction through.
    if (std::abs(DoubleArea(points)) < 2 * SmallestArea) throw DataError("encloses next to nothing");
    return points;
}

const Skin& SkinManager::GetBotRandomColor() {
    // Wear can take the last colour out of the pool; the whole catalogue then serves, without
    // weights.
    if (botColors.empty()) return Random::Pick(references.colorData);

    int total = 0;
    for (const Skin* skin : botColors) total += DrawWeight(*skin);
    auto drawn = botColors.begin();
    // Each colour covers as many tickets as it weighs. With weights 4, 1, 4 the total is 9: ticket
    // 4 passes the first, becomes 0 and stops at the second, while ticket 8 falls to 4, then 3,
    // and stops at the third. A ticket below the total cannot run past the end.
    for (int ticket = Random::Int(0, total); ticket >= DrawWeight(**drawn); ++drawn) ticket -= DrawWeight(**drawn);

    const Skin& color = **drawn;
    // The last colour stays in the pool, so later bots share it. The reference above names the
    // catalogue entry, which outlives the erased pointer.
    if (botColors.size() > 1) botColors.erase(drawn);
    return color;
}

const Skin& SkinManager::TakePlayerShape() {
    if (const Skin* forced = Find(references.StartZones, references.forceStartShape)) {
        // Cleared so that a forced shape serves for one start only.
        references.forceStartShape.clear();
        return *forced;
    }
    return _mainPlayerStartShape ? *_mainPlayerStartShape : *Random::Pick(mainPlayerShapesUnlocked);
}

float SkinManager::SetSkinScale(const Skin& shape) {
    const bool bigger = Preferences::GetInt("START_BIGGER") == 1 && Switches().RewardedStartBigger;
    // Needs both the preference and the switch, and replaces the shape's own scale rather than
    // multiplying it.
    return bigger ? StartBiggerScale : shape.shapeScale;
}

std::vector<Vec2> SkinManager::GetRandomMainPlayerStartShape() {
    const Skin& shape = TakePlayerShape();
    return GetPositionArray(shape, SetSkinScale(shape));
}

std::vector<Vec2> SkinManager::GetRandomBotStartShape() {
    const auto& shapes = references.IAStartZones;
    // After the opening second each bot gets the first shape at the small scale, and the cycle of
    // sizes does not advance.
    if (Time::Now() - GameManager::Instance->StartTime() > OpeningSeconds)
        return GetPositionArray(shapes.front(), LateBotScale);
    const float scale = WeightedScales[weightedScalesIndex];
    weightedScalesIndex = (weightedScalesIndex + 1) % WeightedScales.size();
    // Index 0 is left to the late bots. The sizes wrap round, so a ninth opening bot gets 25
    // again.
    return GetPositionArray(shapes[Random::Int(1, static_cast<int>(shapes.size()))], scale);
}

std::vector<Vec2> SkinManager::GetStartShape(int index) const {
    const Skin& shape = references.StartZones.at(index);
    return GetPositionArray(shape, shape.shapeScale);
}

std::vector<Vec2> SkinManager::GetPositionArray(const Skin& shape, float scale) {
    const auto parsed = ParseOutline(shape.shapeData);
    std::vector<Vec2> points = parsed ? *parsed : GetDefaultStartZonePoints();
    // Centres the outline on the origin: at scale 20 a coordinate of 256 becomes 20, 128 becomes 0
    // and 0 becomes -20.
    for (Vec2& point : points) point = (point - Vec2{HalfShapeSpace, HalfShapeSpace}) / HalfShapeSpace * scale;
    // The default circle is built with rising angles and turned round here whatever shapeReverse
    // says.
    if (!parsed || shape.shapeReverse) std::ranges::reverse(points);
    return points;
}

// The last point comes round to the first.
std::vector<Vec2> SkinManager::GetDefaultStartZonePoints() {
    constexpr int Steps = 75;
    std::vector<Vec2> points;
    // Gives 76 points for 75 steps: step 76 is one full turn past step 1, which closes the circle.
    for (int step = 1; step <= Steps + 1; ++step) {
        const float angle = 2 * Pi * static_cast<float>(step) / Steps;
        // Centre and radius are both 128, so the circle fills the same 0..256 space as a shape's
        // text and can share its scaling.
        points.push_back(Vec2{1 + std::cos(angle), 1 + std::sin(angle)} * HalfShapeSpace);
    }
    return points;
}

}  // namespace frelm
