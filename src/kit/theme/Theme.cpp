/*
 * Builds the game's widgets in code: functions add named objects under a parent, as a Look
 * describes them, and return the part that a caller goes on to use. Group makes the rectangle,
 * Shape puts an image on it, and the richer widgets combine these with Icon, Label and HitArea, so
 * a change to Group or Shape reaches the widgets built on them. Values that a look leaves out are
 * filled in by the widget. Backdrops are also recorded for the run, which is how IsWindowOpen
 * finds them. Some children are looked up by name later, so their names must stay.
 */
#include "kit/theme/Theme.h"

#include <algorithm>

#include "engine/scene/Run.h"
#include "engine/ui/Localization.h"
#include "kit/PushButton.h"

namespace frelm::ui {
namespace {

constexpr float Round = 1000;
constexpr float ButtonDepth = 7;

// Zero and below mean that the look gave no value.
float OrElse(float value, float fallback) {
    return value > 0 ? value : fallback;
}

// The icon alone in the middle, or before the label.
void AddCaption(SceneObject& face, const Look& look, Color color) {
    const float font = OrElse(look.font, std::min(look.size.y * 0.42f, 30.0f));
    const float icon = look.icon.empty() ? 0 : look.label.empty() ? look.size.y * 0.56f : font * 1.25f;
    const float margin = std::min(14.0f, look.size.x / 10);
    if (icon > 0) {
        // Puts the icon's left edge one margin inside. At a width of 200, an icon of 30 and a
        // margin of 14, x is 14 - 85 = -71, and the edge lies at -86.
        const float x = look.label.empty() ? 0 : margin + (icon - look.size.x) / 2;
        Icon(face, "icon",
             {.at = {x, 0}, .size = {icon, icon}, .icon = look.icon, .color = look.icon == "coin" ? White : color});
    }
    if (look.label.empty()) return;
    // Moving the label by half the icon centres it in the space that the icon leaves.
    Label(face, "label",
          {.at = {icon / 2, 0},
           .size = {look.size.x - icon - 2 * margin - 4, look.size.y - 12},
           .label = look.label,
           .color = color,
           .font = font});
}

struct BackdropList {
    std::vector<Handle<Image>> all;
};

// The backdrops of the run. Each look drops the destroyed ones, whose fields the handles would keep.
std::vector<Handle<Image>>& Backdrops() {
    auto& backdrops = Run::State<BackdropList>().all;
    std::erase_if(backdrops, [](const Handle<Image>& backdrop) { return !backdrop; });
    return backdrops;
}

// Multiplies the image's own alpha by that of each canvas group from its object up to the root. A
// single group at 0 hides it, and an inactive object counts as 0.
float ShownAlpha(const Image& image) {
    float alpha = image.Object().IsActive() ? image.color.a : 0;
    for (const SceneObject* object = &image.Object(); object && alpha > 0; object = object->Parent()) {
        if (const auto* group = object->Get<CanvasGroup>()) alpha *= group->alpha;
    }
    return alpha;
}

// The image draws nothing but gives the pointer something to hit over the whole size of the look,
// gaps between the visible parts included.
SceneObject& HitArea(SceneObject& parent, const std::string& name, const Look& look) {
    auto& area = Group(parent, name, look).Add<Image>();
    area.color = Color::Clear;
    area.blocksPointer = true;
    return area.Object();
}

}  // namespace

Color Darker(Color color) {
    return color * Color{0.68f, 0.66f, 0.72f};
}

// Weighs the colour as it is, while ContrastTo squares it first, so the two can differ. A grey of
// 0.5 gets White here, as 0.5 is below 0.73, but Ink there, as 0.25 is above 0.24.
Color LegibleOn(Color background) {
    return 0.4f * background.r + 0.55f * background.g + 0.05f * background.b > 0.73f ? Ink : White;
}

Color ContrastTo(Color background) {
    constexpr float EqualContrast = 0.24f;
    const Color light = background * background;  // near enough to linear
    return 0.21f * light.r + 0.72f * light.g + 0.07f * light.b > EqualContrast ? Ink : White;
}

Sprite IconSprite(const std::string& name) {
    return Sprite::Asset("icons/" + name + ".svg");
}

SceneObject& Page(const std::string& name, Order order, SceneObject* parent) {
    return Canvas::AddTo(SceneObject::Create(name, parent), static_cast<int>(order)).Object();
}

SceneObject& Group(SceneObject& parent, const std::string& name, const Look& look) {
    auto& box = parent.AddChild(name).Add<RectTransform>();
    box.position = look.at;
    box.size = look.size;
    box.anchor = look.anchor;
    // A look without a size fills its parent, which is how fills, captions and lists get their
    // extent.
    box.fit = look.size == Vec2{} ? RectTransform::Fit::Parent : RectTransform::Fit::Own;
    return box.Object();
}

Image& Backdrop(SceneObject& parent, const std::string& name, Color color) {
    Image& backdrop = Shape(parent, name, {.color = color, .radius = 0});
    // Replaces the fit to the parent that Group chose for want of a size.
    backdrop.Box().fit = RectTransform::Fit::Screen;
    backdrop.blocksPointer = true;
    Backdrops().emplace_back(backdrop);
    return backdrop;
}

bool IsWindowOpen() {
    // Backdrops has just dropped the destroyed ones, so each handle can be followed here.
    return std::ranges::any_of(Backdrops(), [](const Handle<Image>& backdrop) { return ShownAlpha(*backdrop) > 0; });
}

SceneObject& WholeScreen(SceneObject& parent, const std::string& name) {
    SceneObject& area = Group(parent, name);
    area.Get<RectTransform>()->fit = RectTransform::Fit::Screen;
    return area;
}

SceneObject& BannerSpace(SceneObject& parent) {
    constexpr float AnyScreenWidth = 100000;
    // Anchored at the bottom with its centre half its height up, the strip stands exactly on the
    // lower edge.
    return Shape(parent, "banner space",
                 {.at = {0, BannerHeight / 2},
                  .size = {AnyScreenWidth, BannerHeight},
                  .anchor = Bottom,
                  .color = Darker(Ink),
                  .radius = 0})
        .Object();
}

Image& Shape(SceneObject& parent, const std::string& name, const Look& look) {
    auto& image = Group(parent, name, look).Add<Image>();
    image.color = look.color.value_or(White);
    // Zero is a real value here and gives square corners; only a negative radius asks for Round.
    image.radius = look.radius < 0 ? Round : look.radius;
    return image;
}

Image& Icon(SceneObject& parent, const std::string& name, const Look& look) {
    Image& image = Shape(parent, name, look);
    if (!look.icon.empty()) image.sprite = IconSprite(look.icon);
    return image;
}

SceneObject& Card(SceneObject& parent, const std::string& name, const Look& look) {
    Image& card = Shape(parent, name, look);
    // Unlike in Shape, a radius of zero also means the default, so a card always has rounded
    // corners.
    card.radius = OrElse(look.radius, 26);
    card.blocksPointer = true;
    return card.Object();
}

Text& Label(SceneObject& parent, const std::string& name, const Look& look) {
    auto& text = Group(parent, name, look).Add<Text>();
    text.color = look.color.value_or(Ink);
    text.fontSize = OrElse(look.font, 24);
    text.align = look.align;
    Localization::Show(text, look.label);
    return text;
}

Text& Title(SceneObject& parent, const std::string& name, const Look& look) {
    Text& text = Label(parent, name, look);
    // Label has already filled in its own defaults, so colour and size are chosen again with those
    // of a title.
    text.color = look.color.value_or(White);
    text.fontSize = OrElse(look.font, 48);
    text.outlineColor = Ink;
    return text;
}

Image& Gauge(SceneObject& parent, const std::string& name, const Look& look) {
    Image& track = Shape(parent, name, look);
    // The look's colour is meant for the fill, so the track takes its own from the height.
    track.color = look.size.y < 24 ? Mist : Slate;
    Image& fill = Shape(track.Object(), "fill", {.color = look.color.value_or(Coral)});
    // The fill covers the whole track and shows only this share of itself. Callers get the fill,
    // not the track, to set it.
    fill.fillAmount = 0;
    return fill;
}

Text& CoinCounter(SceneObject& parent, const std::string& name, const Look& look) {
    // The name goes to the label that is returned, not to the pill. At 150 by 50 the coin spans
    // 7.5 to 44.5 from the left, and the label 48 to 138.
    Image& pill = Shape(parent, "coins", look);
    pill.color = Ink.WithAlpha(0.85f);
    const float height = look.size.y;
    Icon(pill.Object(), "coin",
         {.at = {height / 2 + 1, 0}, .size = Vec2{height, height} * 0.74f, .anchor = Left, .icon = "coin"});
    return Label(pill.Object(), name,
                 {.at = {height * 0.36f, 0},
                  .size = {look.size.x - height * 1.2f, height},
                  .color = White,
                  .font = height * 0.58f});
}

Button& TextButton(SceneObject& parent, const std::string& name, const Look& look) {
    SceneObject& object = HitArea(parent, name, look);
    const Color color = look.color.value_or(Mint);
    // Face and shadow are each shorter by the depth and shifted half of it apart from the middle.
    // In a height of 60 both are 53 high: the face spans -23 to 30 and the shadow -30 to 23.
    const Vec2 size = look.size - Vec2{0, ButtonDepth};
    const Vec2 up{0, ButtonDepth / 2};
    const float radius = OrElse(look.radius, std::min(size.y * 0.36f, 22.0f));
    Image& shadow = Shape(object, "shadow", {.at = -up, .size = size, .color = Darker(color), .radius = radius});
    Image& face = Shape(object, "face", {.at = up, .size = size, .color = color, .radius = radius});
    AddCaption(face.Object(), look, LegibleOn(color));
    // A button with only an icon has no text, and dark captions get no shadow.
    if (auto* text = face.Object().GetInChildren<Text>(); text && text->color == White)
        text->shadowColor = Ink.WithAlpha(0.3f);

    auto& button = object.Add<Button>();
    // Pressed, the face moves from up to -up, which is exactly where the shadow lies.
    Build([&] { object.Add<PushButton>().references = {face.Box(), shadow, up, -up}; });
    return button;
}

Button& VideoButton(SceneObject& parent, const std::string& name, Look look) {
    look.icon = "video";
    return TextButton(parent, name, look);
}

Button& FlatButton(SceneObject& parent, const std::string& name, const Look& look) {
    SceneObject& object = HitArea(parent, name, look);
    AddCaption(object, look, look.color.value_or(White));
    return object.Add<Button>();
}

// The button must come from TextButton or VideoButton, which name their children "face" and
// "shadow". A FlatButton has neither.
Image& FaceOf(const Button& button) {
    return *button.Object().FindChild("face")->Get<Image>();
}
Image& ShadowOf(const Button& button) {
    return *button.Object().FindChild("shadow")->Get<Image>();
}
// The widget must have been given a label, as an icon alone creates no text.
Text& LabelOf(const Widget& widget) {
    return *widget.Object().GetInChildren<Text>(Search::All);
}

Toggle& Switch(SceneObject& parent, const std::string& name, const Look& look) {
    constexpr float Travel = 14;
    SceneObject& row = HitArea(parent, name, look);
    // Leaves 80 free on the right: 68 for the track and 12 between the two.
    Label(row, "label",
          {.at = {-40, 0},
           .size = look.size - Vec2{80, 0},
           .label = look.label,
           .color = look.color,
           .font = look.font,
           .align = Text::Align::Left});
    // The knob has (68 - 32) / 2 = 18 to each side, so a travel of 14 leaves a rim of 4, the same
    // as above and below it.
    Image& track = Shape(row, "track", {.at = {-34, 0}, .size = {68, 40}, .anchor = Right, .color = Slate});
    RectTransform& knob = Shape(track.Object(), "knob", {.at = {-Travel, 0}, .size = {32, 32}}).Box();
    auto& toggle = row.Add<Toggle>();
    // Track and knob are children of the toggle's own row, so the captured references last as long
    // as the toggle does.
    toggle.Changed.Subscribe(toggle, [&track, &knob](bool on) {
        track.color = on ? Mint : Slate;
        // Real time lets the knob slide even while game time stands still.
        knob.MoveTo({on ? Travel : -Travel, 0}, 0.12f).InRealTime();
    });
    return toggle;
}

Dropdown& Choice(SceneObject& parent, const std::string& name, const Look& look) {
    SceneObject& field =
        Card(parent, name, {.at = look.at, .size = look.size, .anchor = look.anchor, .color = Mist, .radius = 12});
    auto& dropdown = field.Add<Dropdown>();
    dropdown.caption = Label(field, "caption", {.font = look.font});
    Icon(field, "arrow", {.at = {-24, 0}, .size = {22, 22}, .anchor = Right, .icon = "down", .color = Ink});
    dropdown.list = Group(field, "list");
    // Name and look are captured by value because rows are made after this function has returned.
    dropdown.makeRow = [name, look](SceneObject& list, int index, const std::string& option) -> Button& {
        // The first row starts one height below the field, so it does not cover the caption: at a
        // height of 40 the rows lie at -40, -80 and -120.
        const Vec2 at{0, -look.size.y * static_cast<float>(index + 1)};
        return TextButton(list, name + "." + std::to_string(index),
                          {.at = at, .size = look.size, .label = option, .color = Violet});
    };
    return dropdown;
}

ScrollView& ScrollGrid(SceneObject& parent, const std::string& name, const Look& look, int columns, Vec2 pitch) {
    // The hit area lets a drag begin between the items too, and the mask cuts off what scrolls out
    // of it.
    SceneObject& view = HitArea(parent, name, look);
    view.Add<RectMask>();
    auto& grid = Group(view, "content", {.size = {look.size.x, 1}, .anchor = Top}).Add<GridLayout>();
    grid.columns = columns;
    grid.pitch = pitch;
    auto& scroll = view.Add<ScrollView>();
    scroll.content = grid.Box();
    return scroll;
}

Tween PopIn(SceneObject& object) {
    // An earlier tween on the object would otherwise go on changing it against this one.
    Tweens::Kill(object);
    object.SetLocalScale(0);
    return Tweens::Scale(object, 1, 0.3f).SetEase(Ease::OutBack).InRealTime();
}

}  // namespace frelm::ui
