/*
 * Lays out a string inside a rectangle and draws it, or finds the link under a pixel. Parse turns
 * the text into letters that carry their own colour and link, and Fit then tries ever smaller
 * sizes with Wrap and falls back on Cut. LinkAt and Paint both repeat this whole path from the
 * current fields, so what is hit matches what is drawn. A change to the placing of rows or letters
 * has to be made in both.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace frelm {
namespace {

// As shares of the font size.
constexpr float LineHeight = 1.15f;
constexpr float CapHeight = 0.72f;
constexpr float OutlineWidth = 0.1f;
constexpr float ShadowDrop = 0.07f;
// Text shrinks to half its size at most, and never below this many units; what does not fit then is cut short.
constexpr float SmallestShare = 0.5f;
constexpr float Smallest = 4;
constexpr char32_t Ellipsis = U'\u2026';

struct Letter {
    char32_t character;
    std::optional<Color> color;
    // Views the string given to Parse, so letters must not outlive it; LinkAt returns a copy for
    // that reason.
    std::string_view link;
};

struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    float width = 0;   // with the ellipsis
    bool cut = false;  // it ends in an ellipsis
};

std::vector<Letter> Parse(std::string_view text, bool markup) {
    constexpr std::string_view Open = "<color=";
    constexpr std::string_view Close = "</color>";
    constexpr std::string_view OpenLink = "<link=";
    constexpr std::string_view CloseLink = "</link>";
    std::vector<Letter> letters;
    std::optional<Color> color;
    std::string_view link;
    while (!text.empty()) {
        const std::size_t tagEnd = text.find('>');
        if (markup && (text.starts_with(Close) || (text.starts_with(Open) && tagEnd != std::string_view::npos))) {
            // Serves both tags: in "</color>" the '>' is at index 7, which is also the length of
            // "<color=", so the closing tag hands over an empty view.
            color = Color::Parse(text.substr(Open.size(), tagEnd - Open.size()));
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        if (markup &&
            (text.starts_with(CloseLink) || (text.starts_with(OpenLink) && tagEnd != std::string_view::npos))) {
            link = text.substr(OpenLink.size(), tagEnd - OpenLink.size());
            text.remove_prefix(tagEnd + 1);
            continue;
        }
        // The search starts at 1, so a '<' that opens no known tag is taken as text and the loop
        // still moves on.
        const std::string_view run = text.substr(0, text.find('<', 1));
        for (const char32_t character : Font::Decode(run)) {
            if (character == '\n' || Font::CanDraw(character)) letters.push_back({character, color, link});
        }
        text.remove_prefix(run.size());
    }
    return letters;
}

// Lines break at spaces, and anywhere in the scripts that are written without them.
std::vector<Line> Wrap(const std::vector<Letter>& letters, float size, float maxWidth) {
    // The start of Hiragana. CJK punctuation such as U+3002 lies below it, so no break is offered
    // right before such a mark.
    constexpr char32_t FirstIdeograph = 0x3040;
    std::vector<Line> lines(1);
    Line toLastBreak;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].character;
        Line& line = lines.back();
        // Remembers the line as it was before this character. With letters 10 wide and a limit of
        // 40, "ab cd" stores "ab" at the space, overflows at 'd' with 50, goes back to "ab" and
        // resumes at 'c'.
        if (character == ' ' || character == '\n' || (character >= FirstIdeograph && character < 0xFF00))
            toLastBreak = line;
        line.end = i + 1;
        line.width += Font::Advance(character, size);
        // A break at or before the line's start belongs to an earlier line. A single word that is
        // too wide therefore stays whole, and Fit has to shrink or cut it.
        if (character != '\n' && (line.width <= maxWidth || toLastBreak.end <= line.first)) continue;
        line = toLastBreak;
        // The space or newline at the break is dropped, while an ideograph there starts the next
        // line.
        const std::size_t next = line.end + (letters[line.end].character <= ' ' ? 1 : 0);
        lines.push_back({next, next});
        i = next - 1;
    }
    return lines;
}

// Keeps the lines that there is room for. Each that is too wide, and the last one kept when some are left out, loses
// letters at its end to an ellipsis.
std::vector<Line> Cut(const std::vector<Letter>& letters, std::vector<Line> lines, Vec2 room, float size) {
    // One row is kept however low the box is. At size 10 a row takes 11.5, so a height of 30 holds
    // two: 23 fits, 34.5 does not.
    std::size_t rows = 1;
    while (rows < lines.size() && static_cast<float>(rows + 1) * size * LineHeight <= room.y) ++rows;
    const bool leftOut = lines.size() > rows;
    lines.resize(std::min(lines.size(), rows));
    const float ellipsis = Font::Advance(Ellipsis, size);
    for (Line& line : lines) {
        if (line.width <= room.x && !(leftOut && &line == &lines.back())) continue;
        const auto trailing = [&] {
            // Spaces before the ellipsis go too. A line may lose every letter, and then only the
            // ellipsis is left.
            return line.end > line.first && (line.width + ellipsis > room.x || letters[line.end - 1].character == ' ');
        };
        for (; trailing(); --line.end) line.width -= Font::Advance(letters[line.end - 1].character, size);
        line.width += ellipsis;
        line.cut = true;
    }
    return lines;
}

// Lowers the size until the lines fit, or cuts them at the smallest size.
std::vector<Line> Fit(const std::vector<Letter>& letters, Vec2 room, float& size) {
    constexpr float Step = 0.94f;
    // The floor comes from the size passed in, before the loop lowers it. From 24 it is 12, and
    // the last size tried is about 12.15, as the next step would give 11.42.
    const float smallest = std::max(size * SmallestShare, Smallest);
    for (;; size *= Step) {
        // Without the height for two rows only newlines break. In a box 50 high, size 24 needs
        // 55.2 and stays unwrapped; two steps down, 21.2 needs 48.8 and wraps.
        auto lines = Wrap(letters, size, room.y >= 2 * size * LineHeight ? room.x : INFINITY);
        const bool tooHigh = lines.size() > 1 && static_cast<float>(lines.size()) * size * LineHeight > room.y;
        if (!tooHigh && std::ranges::max(lines, {}, &Line::width).width <= room.x) return lines;
        if (!(size * Step >= smallest)) return Cut(letters, std::move(lines), room, size);  // NaN too
    }
}

// What the ellipsis of a cut line looks like: the letter before it, unless there is none.
Letter EllipsisAfter(const std::vector<Letter>& letters, const Line& line) {
    if (line.end == line.first) return {Ellipsis};
    return {Ellipsis, letters[line.end - 1].color, letters[line.end - 1].link};
}

}  // namespace

// With y up, two lines of size 10 hanging from a top at 50 have their middle at 50 - 11.5 = 38.5.
float Text::Middle(Rect rect, std::size_t lines, float size) const {
    const float centre = (rect.min.y + rect.max.y) / 2;
    return vertical == Vertical::Top ? rect.max.y - static_cast<float>(lines) * size * LineHeight / 2 : centre;
}

std::optional<std::string> Text::LinkAt(Vec2 pixel) const {
    const Rect rect = Box().LocalRect();
    const Vec2 point = Box().ToScreen().Undo(pixel);
    const auto letters = Parse(_text, markup);
    float size = fontSize;
    const auto lines = Fit(letters, rect.Size(), size);
    // Counts rows down from the top. Of three lines at size 10, a point 11.5 above the middle
    // gives 1.5 - 1 = 0.5, so row 0.
    const float row =
        static_cast<float>(lines.size()) / 2 - (point.y - Middle(rect, lines.size(), size)) / (size * LineHeight);
    // Written as a negated range so that the NaN from a box scaled to 0 is turned away before the
    // cast.
    if (!(row >= 0 && row < static_cast<float>(lines.size()))) return std::nullopt;

    const Line& line = lines[static_cast<std::size_t>(row)];
    // The alignment's value, 0, 1 or 2, halved is the share of the spare width left of the line.
    float pen = rect.min.x + (rect.Size().x - line.width) * static_cast<float>(align) / 2;
    for (std::size_t i = line.first; i < line.end && pen <= point.x; ++i) {
        pen += Font::Advance(letters[i].character, size);
        if (point.x < pen && !letters[i].link.empty()) return std::string(letters[i].link);
    }
    return std::nullopt;
}

void Text::Paint(const Painter& painter, Rect rect) const {
    const auto letters = Parse(_text, markup);
    float size = fontSize;
    const auto lines = Fit(letters, rect.Size(), size);
    const int pixels = std::clamp(RoundToInt(size * painter.pixelsPerUnit), 1, 400);
    // Scales glyphs back to the fitted size, so rounding or the limit of 400 pixels changes
    // sharpness but not layout.
    const float unitsPerPixel = size / static_cast<float>(pixels);

    const float middle = Middle(rect, lines.size(), size);
    const auto paint = [&](float drop, int outline, const auto& colorOf) {
        // Centres the capitals, not the row: one line of size 10 has its baseline 3.6 below the
        // middle, half of the capital height of 7.2.
        float baseline = middle + (static_cast<float>(lines.size() - 1) * LineHeight - CapHeight) * size / 2 - drop;
        for (const Line& line : lines) {
            Vec2 pen{rect.min.x + (rect.Size().x - line.width) * static_cast<float>(align) / 2, baseline};
            const auto draw = [&](const Letter& letter) {
                const Font::Glyph glyph = Font::GetGlyph(letter.character, pixels, outline);
                painter.Picture({pen + glyph.rect.min * unitsPerPixel, pen + glyph.rect.max * unitsPerPixel}, glyph.uv,
                                colorOf(letter));
                pen.x += Font::Advance(letter.character, size);
            };
            for (std::size_t i = line.first; i < line.end; ++i) draw(letters[i]);
            if (line.cut) draw(EllipsisAfter(letters, line));
            baseline -= size * LineHeight;
        }
    };
    const auto behind = [this](Color layer) {
        // The text's alpha counts twice, so at 0.5 these layers drop to a quarter while the
        // letters drop to half.
        return [faded = layer.WithAlpha(layer.a * color.a * color.a)](const Letter&) { return faded; };
    };
    if (shadowColor.a > 0) paint(size * ShadowDrop, 0, behind(shadowColor));
    // A tenth of the glyph's pixels, so 6 for 60. The added 1 keeps the upper limit from falling
    // below the lower one, which std::clamp requires.
    if (outlineColor.a > 0)
        paint(0,
              std::clamp(RoundToInt(static_cast<float>(pixels) * OutlineWidth), 1,
                         RoundToInt(6 * painter.pixelsPerUnit) + 1),
              behind(outlineColor));
    // Drawn last, after shadow and outline. A tag changes only the hue, as the alpha is the text's
    // own.
    paint(0, 0, [this](const Letter& letter) { return letter.color.value_or(color).WithAlpha(color.a); });
}

}  // namespace frelm
