#pragma once

#include <optional>
#include <string>

#include "engine/ui/Controls.h"

// The game's look, and the pieces that every screen is made of. Each piece is a new child of `parent` with that name.
namespace frelm::ui {

inline constexpr Color Ink = Color::Hex(0x1E1B4B);
inline constexpr Color Night = Color::Hex(0x23205E);
inline constexpr Color Dusk = Color::Hex(0x5B4BC4);
inline constexpr Color Mist = Color::Hex(0xDDE0F5);
inline constexpr Color Slate = Color::Hex(0x64628A);
inline constexpr Color White = Color::White;
inline constexpr Color Coral = Color::Hex(0xFF5D73);
inline constexpr Color Sky = Color::Hex(0x35C8F5);
inline constexpr Color Gold = Color::Hex(0xFFC53D);
inline constexpr Color Violet = Color::Hex(0x7C5CFF);
inline constexpr Color Mint = Color::Hex(0x3DDC97);
inline constexpr Color Orange = Color::Hex(0xFF9142);

inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 BottomRight{1, 0};

// The strip at the bottom that screens leave to the banner.
inline constexpr float BannerHeight = 56;

// Which canvas lies over which.
enum class Order { Screen = 0, Offer = 10, Banner = 20, Popup = 30, Notice = 40, Sheet = 50, Advertisement = 60 };

// Each piece uses what makes sense for it.
struct Look {
    Vec2 at;    // the centre, from the anchor
    Vec2 size;  // zero fills the parent
    Vec2 anchor = Centre;
    std::string label;  // translated when it is a phrase's name
    std::string icon;   // of assets/icons, without ".svg"
    std::optional<Color> color;
    float font = 0;
    Text::Align align = Text::Align::Centre;
    float radius = -1;
};

Color Darker(Color color);
// For large, shadowed labels: white, unless the background is pale.
Color LegibleOn(Color background);
// For small text: white or ink, whichever has the greater contrast.
Color ContrastTo(Color background);
Sprite IconSprite(const std::string& name);

// A new canvas; at the scene's root without a parent.
SceneObject& Page(const std::string& name, Order order, SceneObject* parent = nullptr);
// A bare rectangle.
SceneObject& Group(SceneObject& parent, const std::string& name, const Look& look = {});
// Covers the screen, dims it and takes the pointer. Its children are laid out against the canvas's column.
Image& Backdrop(SceneObject& parent, const std::string& name, Color color = Ink.WithAlpha(0.72f));
// Whether a window is open: some backdrop dims the screen, however faintly. A clear one, which only takes the pointer,
// is no window.
bool IsWindowOpen();
// Covers the screen and shows nothing; its children are laid out against the screen's own edges.
SceneObject& WholeScreen(SceneObject& parent, const std::string& name);
// The dark strip along the bottom of the screen that the banner lies on.
SceneObject& BannerSpace(SceneObject& parent);

Image& Shape(SceneObject& parent, const std::string& name, const Look& look = {});  // white, with round ends
Image& Icon(SceneObject& parent, const std::string& name, const Look& look);
SceneObject& Card(SceneObject& parent, const std::string& name, const Look& look);  // takes the pointer
Text& Label(SceneObject& parent, const std::string& name, const Look& look = {});   // in ink
Text& Title(SceneObject& parent, const std::string& name, const Look& look);        // white, outlined
// A track with a fill, which is returned. A label goes on the track, the fill's parent.
Image& Gauge(SceneObject& parent, const std::string& name, const Look& look);
// A dark pill with a coin; the number is returned.
Text& CoinCounter(SceneObject& parent, const std::string& name, const Look& look);

// Chunky, and sinks when pressed. Its children are "shadow" and "face"; the label and icon lie on the face.
Button& TextButton(SceneObject& parent, const std::string& name, const Look& look);
Button& VideoButton(SceneObject& parent, const std::string& name, Look look);
// Only its label or icon shows; with neither, nothing does.
Button& FlatButton(SceneObject& parent, const std::string& name, const Look& look);
Image& FaceOf(const Button& button);
Image& ShadowOf(const Button& button);
Text& LabelOf(const Widget& widget);

// A row with its label at the left and a switch at the right.
Toggle& Switch(SceneObject& parent, const std::string& name, const Look& look);
Dropdown& Choice(SceneObject& parent, const std::string& name, const Look& look);
// Its content is a grid, to be filled with children.
ScrollView& ScrollGrid(SceneObject& parent, const std::string& name, const Look& look, int columns, Vec2 pitch);

// Springs the object in from nothing, in real time.
Tween PopIn(SceneObject& object);

}  // namespace frelm::ui
