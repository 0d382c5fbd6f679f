#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

struct Glyphs {
    std::vector<Rect> quads;  // in the box's own space, centred on it
    std::vector<Rect> uvs;
};

class TextTest : public EngineTest {
protected:
    // The glyphs that the text paints in a box of that size, one quad each, in the order of its letters.
    Glyphs Paint(const std::string& words, Vec2 box, float fontSize) {
        text.fontSize = fontSize;
        text.SetText(words);
        Mesh mesh;
        text.Paint({.mesh = &mesh}, {box / -2, box / 2});
        Glyphs glyphs;
        for (int i = 0; i < mesh.VertexCount(); i += 4) {
            const Vec3 min = mesh.Vertices()[i];
            const Vec3 max = mesh.Vertices()[i + 2];
            glyphs.quads.push_back({{min.x, min.y}, {max.x, max.y}});
            glyphs.uvs.push_back({mesh.Uvs()[i], mesh.Uvs()[i + 2]});
        }
        return glyphs;
    }

    // Whether that is the picture of an ellipsis of any size up to that one.
    static bool IsEllipsis(const Rect& uv, float fontSize) {
        for (int pixels = 1; pixels <= RoundToInt(fontSize); ++pixels) {
            if (Font::GetGlyph(U'\u2026', pixels, 0).uv == uv) return true;
        }
        return false;
    }

    Text& text = SceneObject::Create("text").Add<Text>();
};

TEST_F(TextTest, WhatCannotFitAtHalfItsSizeIsCutWithAnEllipsisAndStaysInItsBox) {
    const std::string name(100, 'W');
    const struct {
        std::string words;
        Vec2 box;
        bool cut;
    } cases[]{
        {name, {210, 44}, true},
        {"Several words that have to wrap, and more of them than three lines can hold at half the size",
         {200, 60},
         true},
        {"Unbreakablyoverlongword", {120, 60}, true},
        {"First line\nSecond line\nThird line", {300, 30}, true},
        {"Three words shrink", {120, 40}, false},
        {"占领星球的全部领地", {120, 40}, false},
    };
    for (const auto& [words, box, cut] : cases) {
        const Glyphs glyphs = Paint(words, box, 30);
        ASSERT_FALSE(glyphs.quads.empty()) << words;
        for (const Rect& quad : glyphs.quads) {
            EXPECT_TRUE(quad.min.x >= -box.x / 2 - 1 && quad.max.x <= box.x / 2 + 1) << words;
            EXPECT_TRUE(quad.min.y >= -box.y / 2 - 1 && quad.max.y <= box.y / 2 + 1) << words;
        }
        EXPECT_EQ(IsEllipsis(glyphs.uvs.back(), 30), cut) << words;
    }
    const Glyphs cut = Paint(name, {210, 44}, 30);
    EXPECT_GT(cut.quads.back().max.x - cut.quads.front().min.x, 200);  // as many letters as there is room for
}

TEST_F(TextTest, CharactersThatNoFaceCanDrawTakeNoRoom) {
    const Glyphs plain = Paint("Ab星", {300, 60}, 30);
    ASSERT_EQ(plain.quads.size(), 3);
    for (const char* odd : {
             "A\U0001F600b\u661F",                // an emoji
             "A\u0645\u0631b\u0E2A\u0E27\u661F",  // Arabic and Thai
             "\u202EA\u200Bb\u2060\uFEFF\u661F",  // direction, joins, a byte-order mark
             "A\tb\u661F\u0007",                  // controls
         }) {
        const Glyphs glyphs = Paint(odd, {300, 60}, 30);
        EXPECT_EQ(glyphs.quads, plain.quads) << odd;
    }
    EXPECT_EQ(Font::Drawable("A\U0001F600\u0E2Ab\xFF\u200B\u661F"), "Ab\u661F");
}

}  // namespace
}  // namespace frelm
