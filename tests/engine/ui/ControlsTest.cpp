/*
 * Drives buttons, lists, text fields and a joystick with pointer and key messages and checks what
 * they report. Point and Key post one message and run one frame, so it has been handled before the
 * next statement looks at the result. The fixture holds one page and one click counter, which the
 * buttons made by Counted share.
 */
#include "engine/ui/Controls.h"
#include "kit/theme/Theme.h"
#include "support/EngineTest.h"
#include "support/Widgets.h"

namespace frelm {
namespace {

using enum Input::Message::Kind;
using Widgets::IsUsable;
using Widgets::Tap;

class ControlsTest : public EngineTest {
protected:
    // In canvas units from the middle of the screen.
    static void Point(Input::Message::Kind kind, Vec2 place) {
        // Converted at each call, so a place still fits after Screen::SetSize has changed the
        // window.
        Input::Post({kind, Canvas::ToScreen().Apply(place)});
        Run::Step();
    }

    static void Key(Input::Message::Kind kind, const std::string& text) {
        Input::Post({kind, {}, text});
        Run::Step();
    }

    Button& Counted(SceneObject& parent, const std::string& name) {
        Button& button = ui::TextButton(parent, name, {.size = {200, 80}});
        button.Clicked.Subscribe([this] { ++clicks; });
        return button;
    }

    SceneObject& page = ui::Page("page", ui::Order::Screen);
    int clicks = 0;
};

TEST_F(ControlsTest, AClickIsAPressAndAReleaseOnTheButtonAtAnyWindowShape) {
    Counted(page, "corner").Box().anchor = ui::TopRight;
    page.FindChild("corner")->Get<RectTransform>()->position = {-100, -40};
    for (const Vec2 size : {Vec2{540, 960}, {300, 1200}, {2560, 1080}}) {
        Screen::SetSize(size);
        Tap("corner");
    }
    EXPECT_EQ(std::exchange(clicks, 0), 3);

    Button& button = Counted(page, "middle");
    // Three gestures that must not click: a release 200 above a button that reaches only 40 from
    // its middle, a press from out there, and a button destroyed while it is held.
    Point(Press, {});
    Point(Release, {0, 200});
    Point(Press, {0, 200});
    Point(Release, {});
    Point(Press, {});
    button.Object().Destroy();
    Point(Release, {});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, ACoveredOrDisabledControlTakesNothing) {
    SceneObject& panel = ui::Group(page, "panel");
    auto& group = panel.Add<CanvasGroup>();
    Counted(panel, "button");
    group.interactable = false;
    EXPECT_FALSE(IsUsable("button"));
    group.interactable = true;

    // Lies on a popup page above the button's page, so it takes the press until blocksPointer is
    // off.
    Image& cover = ui::Backdrop(ui::Page("popup", ui::Order::Popup), "cover");
    Point(Press, {});
    Point(Release, {});
    EXPECT_EQ(clicks, 0);
    cover.blocksPointer = false;
    Tap("button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, DraggingAListScrollsItWithinItsEndsAndClicksNothing) {
    ScrollView& list = ui::ScrollGrid(page, "list", {.size = {300, 300}}, 1, {300, 100});
    for (int i = 0; i < 10; ++i) Counted(list.content->Object(), "row" + std::to_string(i));
    Run::Step();
    // Ten rows of 100 make 1000 in a view of 300: row4 spans 400 to 500, out of sight, and the
    // offset can reach 1000 - 300 = 700.
    EXPECT_FALSE(IsUsable("row4"));

    Point(Press, {});
    Point(Move, {0, 20});
    Point(Move, {0, 140});
    // The drag counts from 20, where the first move brought the pointer, and not from the press at
    // 0: 140 - 20 = 120.
    EXPECT_NEAR(list.Offset(), 120, 0.01f);
    Point(Move, {0, 2000});
    Point(Release, {});
    Run::Step(60);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.Offset(), 700);
    Tap("row9");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AFocusedFieldTakesAllKeysButUndrawableOnesAndCountsCharactersNotBytes) {
    SceneObject& box = ui::Card(page, "name", {.size = {300, 60}});
    auto& field = box.Add<InputField>();
    field.label = ui::Label(box, "label");
    field.characterLimit = 4;
    field.SetText("Old");
    int edits = 0;
    field.EditEnded.Subscribe([&edits] { ++edits; });

    Tap("name");
    Key(KeyDown, "M");
    EXPECT_FALSE(Input::WasKeyPressed("M"));
    Key(Text, "\U0001F600\u200B");  // what no face draws is refused, and is no first key either
    EXPECT_EQ(field.GetText(), "Old");
    // Five of these can be drawn and the limit is four, so the last one is dropped. As the first
    // text since the focus it replaces Old instead of following it.
    Key(Text, "é\U0001F600星\u0E2A球\u202E星球");
    EXPECT_EQ(field.GetText(), "é星球星");
    Key(KeyDown, "Backspace");
    Key(KeyDown, "Return");
    // Return has ended the edit, so this text is ignored, and R below is seen as a pressed key
    // again.
    Key(Text, "x");
    EXPECT_EQ(field.GetText(), "é星球");
    EXPECT_EQ(edits, 1);
    Key(KeyDown, "R");
    EXPECT_TRUE(Input::WasKeyPressed("R"));
}

TEST_F(ControlsTest, ThePointerAndTheArrowKeysDriveOneJoystick) {
    SceneObject& area = ui::Backdrop(page, "stick").Object();
    RectTransform& base = ui::Shape(area, "base", {.size = {120, 120}}).Box();
    auto& stick = area.Add<Joystick>();
    stick.base = base;
    stick.knob = ui::Shape(base.Object(), "knob", {.size = {50, 50}}).Box();
    const auto expectDirection = [&stick](Vec2 expected) {
        EXPECT_NEAR((stick.Direction() - expected).Length(), 0, 1e-3f);
    };

    Point(Press, {50, 50});
    // The direction is measured from where the press landed, so half of Reach above it gives 0.5;
    // further out the length stays at 1.
    Point(Move, {50, 50 + Joystick::Reach / 2});
    expectDirection({0, 0.5f});
    Point(Move, {50, 400});
    expectDirection({0, 1});
    Point(Release, {50, 400});
    EXPECT_FALSE(stick.IsHeld());

    Key(KeyDown, "Left");
    Key(KeyDown, "Up");
    expectDirection({-0.7071f, 0.7071f});
    Key(KeyUp, "Up");
    expectDirection({-1, 0});
}

}  // namespace
}  // namespace frelm
