/*
 * Drives scene behaviours frame by frame and checks the positions, states, texts and log lines
 * that result. A test makes its objects, sets their fields, calls Run::Step for as many frames as
 * the effect needs and then reads the outcome. Sixty steps make one second, on which many of the
 * expected numbers rest. Pointer input is posted as a message first and takes effect in the step
 * after it.
 */
#include <gmock/gmock.h>

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "kit/PushButton.h"
#include "kit/Rotate.h"
#include "kit/UIUtils.h"
#include "kit/behaviours/BasicTouchJoystick.h"
#include "kit/behaviours/CameraCanvasScaler.h"
#include "kit/behaviours/FPSDisplay.h"
#include "kit/behaviours/FollowTarget.h"
#include "kit/behaviours/IPhoneXScript.h"
#include "kit/behaviours/LookAtCamera.h"
#include "kit/behaviours/Migration.h"
#include "kit/behaviours/ObjectStateDebugger.h"
#include "kit/behaviours/ParticlesOnComplete.h"
#include "kit/behaviours/Templates.h"
#include "kit/behaviours/UITextThickness.h"
#include "kit/theme/Theme.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using Kind = Input::Message::Kind;

// Takes Vec2 and Vec3 alike. The small tolerance absorbs the rounding that exact equality would
// trip over.
MATCHER_P(IsAt, place, "") {
    return Distance(arg, place) < 1e-3f;
}

class BehavioursTest : public EngineTest {
protected:
    template <class T>
    static T& Make() {
        // Each call makes a separate object, so two calls with the same T give two components with
        // different owners. Object() leads from the component back to its owner.
        return SceneObject::Create("behaviour").Add<T>();
    }
};

TEST_F(BehavioursTest, AFollowerEasesInThenSticksWithinItsLimits) {
    SceneObject& target = SceneObject::Create("target");
    target.SetPosition({10, 20, 30});
    auto& follower = Make<FollowTarget>();
    follower.references.offset = {0, 0, -5};
    follower.lerping = true;
    follower.SetTarget(&target);
    Run::Step();
    // The goal is the target plus the offset, (10, 20, 25), and the first frame covers a sixtieth
    // of the way from the origin.
    EXPECT_THAT(follower.Object().Position(), IsAt(Vec3{10, 20, 25} / 60));
    // Enough frames to finish the easing. After that the follower reaches its goal within a single
    // step.
    Run::Step(61);

    follower.lockY = follower.useRangeX = true;
    follower.rangeX = {-15, 15};
    target.SetPosition({100, 100, 100});
    Run::Step();
    // x is cut from 100 to 15, y keeps the 20 it had when it was locked, and z is 100 - 5 = 95.
    EXPECT_THAT(follower.Object().Position(), IsAt(Vec3{15, 20, 95}));

    follower.moveSpeed = 30;
    target.SetPosition({100, 100, 200});
    Run::Step();
    // A speed of 30 over a sixtieth of a second covers half the remaining way: z goes from 95
    // towards 195 and gets to 145.
    EXPECT_THAT(follower.Object().Position(), IsAt(Vec3{15, 20, 145}));
}

TEST_F(BehavioursTest, ASmoothFollowerIgnoresSmallTurns) {
    SceneObject& target = SceneObject::Create("target");
    auto& follower = Make<FollowTarget>();
    follower.followRotation = follower.smoothRotation = true;
    follower.SetTarget(&target);
    // The rows share one follower, so their order matters: 45 is only 5 degrees from the 40
    // already reached and is ignored, while 60 is 20 degrees away and is followed.
    for (const auto& [turn, followed] : {std::pair{40.f, 40.f}, {45.f, 40.f}, {60.f, 60.f}}) {
        target.SetRotation(Quat::Euler({0, 0, turn}));
        Run::Step(32);
        EXPECT_NEAR(follower.Object().Rotation().EulerAngles().z, followed, 0.01f);
    }
}

TEST_F(BehavioursTest, APushButtonSinksClicksAndBuzzesOnlyWhileItCanBeUsed) {
    Button& button = ui::TextButton(ui::Page("page", ui::Order::Screen), "push", {.size = {200, 100}});
    const PushButton& look = *button.Object().Get<PushButton>();
    const RectTransform& face = ui::FaceOf(button).Box();
    const Image& shadow = ui::ShadowOf(button);
    int clicks = 0;
    PushButton::AnyPressed().Subscribe([&clicks] { ++clicks; });
    Run::Step(10);  // no pulse comes in the first 0.05 s
    const Vec2 at = button.PressPoint().value();
    const auto pointer = [at](Kind kind) {
        Input::Post({kind, at});
        Run::Step();
    };

    // The unusable round comes first, so the running totals of clicks and pulses must still be 0
    // there and exactly 1 in the next.
    for (const bool usable : {false, true}) {
        SCOPED_TRACE(usable);
        button.interactable = usable;
        pointer(Kind::Press);
        EXPECT_EQ(face.position, usable ? look.references.downPosition : look.references.upPosition);
        EXPECT_NE(shadow.IsEnabled(), usable);
        // The click counts on the press, before any release.
        EXPECT_EQ(clicks, usable ? 1 : 0);
        EXPECT_EQ(Device::PulseCount(), usable ? 1 : 0);
        pointer(Kind::Release);
        EXPECT_EQ(face.position, look.references.upPosition);
        EXPECT_TRUE(shadow.IsEnabled());
    }
}

TEST_F(BehavioursTest, ASpinTurnsBySpeedAndStandsStillAtNone) {
    auto& spin = Make<Rotate>();
    spin.eulerAngles = {0, 30, 0};
    spin.speed = 0;
    Run::Step(60);
    EXPECT_THAT(spin.Object().Forward(), IsAt(Vec3::Forward));
    spin.speed = 3;
    Run::Step(60);
    // 30 degrees times a speed of 3 is 90 degrees in one second, which takes forward to right.
    EXPECT_THAT(spin.Object().Forward(), IsAt(Vec3::Right));
}

TEST_F(BehavioursTest, TheLifeOfAnObjectIsLoggedMomentByMoment) {
    auto& watched = Make<ObjectStateDebugger>();
    Run::Step();
    watched.Object().SetActive(false);
    watched.Object().SetActive(true);
    watched.Object().Destroy();
    Run::Step();
    std::vector<std::string> moments;
    // Drops whatever the log puts before the marker. For a line without the marker, find gives
    // npos and substr throws, which fails the test.
    for (const std::string& line : log.Problems()) moments.push_back(line.substr(line.find("^^^^^^ ")));
    // Switching the object back on brings a second enabling but no second start, and destroying an
    // active object disables it first.
    EXPECT_THAT(moments, testing::ElementsAre("^^^^^^ awake ^^^^^^^^^^^^^^", "^^^^^^ enabling ^^^^^^^^^^^^^^",
                                              "^^^^^^ start ^^^^^^^^^^^^^^", "^^^^^^ disabling ^^^^^^^^^^^^^^",
                                              "^^^^^^ enabling ^^^^^^^^^^^^^^", "^^^^^^ disabling ^^^^^^^^^^^^^^",
                                              "^^^^^^ destroy ^^^^^^^^^^^^^^"));
}

TEST_F(BehavioursTest, ABillboardFacesAwayFromTheCamera) {
    Make<Camera>().Object().SetPosition({5, 0, 0});
    const auto& billboard = Make<LookAtCamera>();
    Run::Step();
    // Forward points from the camera to the object: from (5, 0, 0) to the origin is (-1, 0, 0).
    EXPECT_THAT(billboard.Object().Forward(), IsAt(-Vec3::Right));
}

TEST_F(BehavioursTest, ParticlesAreClearedAwayAfterTheirTime) {
    const auto particles = [] { return &SceneObject::Create("p").Add<ParticleSystem>(ParticleSettings{}).Object(); };
    // A handle can still be asked about its object after that object is destroyed, which a plain
    // reference does not allow.
    const Handle<SceneObject> once = particles();
    SceneObject& reused = *particles();
    once->Add<DestroyParticlesOnComplete>();
    reused.Add<DisableParticlesOnComplete>();
    Run::Step(40);
    EXPECT_TRUE(once);
    // Switching off and on starts the time afresh. At step 80 the untouched object is gone, but
    // this one has run only 40 steps since and is still active; 25 more make 65, and it is
    // switched off.
    reused.SetActive(false);
    reused.SetActive(true);
    Run::Step(40);
    EXPECT_FALSE(once);
    EXPECT_TRUE(reused.IsActive());
    Run::Step(25);
    EXPECT_FALSE(reused.IsActive());
}

TEST_F(BehavioursTest, TheDragJoystickAddsUpStrokes) {
    const auto& joystick = BasicTouchJoystick::Instance();
    const auto after = [&joystick](Kind kind, Vec2 pointer) {
        Input::Post({kind, pointer});
        Run::Step();
        return joystick.GetDirection();
    };
    EXPECT_THAT(after(Kind::Press, {200, 200}), IsAt(Vec3::Zero));
    // 70 pixels are a full tilt here, so 35 give a half.
    EXPECT_THAT(after(Kind::Move, {235, 200}), IsAt(Vec3::Right / 2));
    EXPECT_THAT(after(Kind::Move, {500, 200}), IsAt(Vec3::Right));
    // Strokes are added to a tilt that is already limited: 70 - 105 = -35, half to the left,
    // although the pointer is still right of where it was pressed.
    EXPECT_THAT(after(Kind::Move, {395, 200}), IsAt(Vec3::Right / -2));
    EXPECT_THAT(after(Kind::Release, {395, 200}), IsAt(Vec3::Zero));
    EXPECT_EQ(&BasicTouchJoystick::Instance(), &joystick);
}

TEST_F(BehavioursTest, TemplatesActOnce) {
    const Handle<AppTemplate> first = Make<AppTemplate>();
    const Handle<AppTemplate> second = Make<AppTemplate>();
    auto& game = Make<GameManagerTemplate>();
    game.GameInit();
    game.GameStart();
    Run::Step();
    // The first template stays and the later one removes itself or is removed by the end of the
    // step.
    EXPECT_TRUE(first && !second);
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    EXPECT_TRUE(game.HasGameStarted);
}

TEST_F(BehavioursTest, TheLegacyLaunchMarkIsMovedOnce) {
    Preferences::SetString("first_launch", "yes");
    Make<Migration>();
    // Adding the component is enough, as no frame has run yet.
    EXPECT_EQ(Preferences::GetInt("Tamblor_AppLaunchCount"), 2);
    // 9 differs from the 2 that the move writes, so a repeated move would show.
    Preferences::SetInt("Tamblor_AppLaunchCount", 9);
    Make<Migration>();
    EXPECT_EQ(Preferences::GetInt("Tamblor_AppLaunchCount"), 9);
}

TEST_F(BehavioursTest, OnlyTallScreensAreAdjusted) {
    auto& camera = Make<Camera>();
    camera.orthographicSize = 10;
    RectTransform& content = ui::Shape(ui::Page("page", ui::Order::Screen), "content").Box();
    content.size = {-40, -40};
    // The first screen is 2 times as tall as it is wide and the second about 2.2 times. Both
    // rounds work on the same camera and content, which are checked after the second.
    for (const Vec2 screen : {Vec2{540, 1080}, Vec2{540, 1200}}) {
        Screen::SetSize(screen);
        Make<IPhoneXScript>().type = IPhoneXScript::Type::Scale;
        auto& notch = Make<IPhoneXScript>();
        notch.type = IPhoneXScript::Type::Offest;
        notch.canvasContent = {content};
        Run::Step();
    }
    EXPECT_FLOAT_EQ(camera.orthographicSize, 12.14f);
    // The left, bottom and top edges lie 20 pixels inside the screen of 540 by 1200, while the
    // right edge reaches its full width.
    EXPECT_EQ(content.ScreenRect(), (Rect{{20, 20}, {540, 1180}}));
}

TEST_F(BehavioursTest, ALetterboxedCameraScalesItsCanvas) {
    using Mode = CameraCanvasScaler::ScreenMatchMode;
    Screen::SetSize({1080, 1920});
    auto& camera = Make<Camera>();
    // 9 : 20 is narrower than this screen of 9 : 16, and the viewport stays whole.
    UIUtils::ForceRatio({&camera}, 9, 20);
    EXPECT_EQ(camera.viewport, (Rect{{0, 0}, {1, 1}}));
    // 9 : 4 at a width of 1080 needs a height of 480, a quarter of 1920, centred between 0.375 and
    // 0.625.
    UIUtils::ForceRatio({&camera}, 9, 4);
    EXPECT_EQ(camera.viewport, (Rect{{0, 0.375f}, {1, 0.625f}}));

    auto& scaler = Make<CameraCanvasScaler>();
    scaler.camera = camera;
    scaler.matchWidthOrHeight = 0.5f;
    // The width and height ratios are 0.5 and 2 in some order. Expand takes the smaller, Shrink
    // the larger, and an even match their geometric mean, sqrt(0.5 * 2) = 1; a plain average would
    // give 1.25.
    for (const auto& [mode, factor] :
         {std::pair{Mode::MatchWidthOrHeight, 1.f}, {Mode::Expand, 0.5f}, {Mode::Shrink, 2.f}}) {
        scaler.screenMatchMode = mode;
        EXPECT_FLOAT_EQ(scaler.ScaleFactor(), factor);
    }
}

TEST_F(BehavioursTest, TextsKeepUp) {
    Screen::SetSize({1080, 1920});
    Time::SetMeasuredDelta(0.025f);  // pictures that come slower than the frames
    Text* frameTime = Make<FPSDisplay>().Object().GetInChildren<Text>();
    Text& copy = ui::Label(ui::Page("page", ui::Order::Screen), "copy");
    copy.Object().Add<UITextThickness>().target = frameTime;
    Run::Step();
    // The display smooths from zero, taking a tenth of the gap in the first frame: 25 ms / 10 =
    // 2.5 ms, or 400 fps.
    EXPECT_EQ(frameTime->GetText(), "2.5 ms (400 fps)");
    Run::Step(120);
    EXPECT_EQ(copy.GetText(), "25.0 ms (40 fps)");
    const Rect box = frameTime->Box().ScreenRect();  // in pixels, with y up
    EXPECT_THAT(box.min, IsAt(Vec2{0, 1920 * 0.93f}));
    EXPECT_THAT(box.max, IsAt(Vec2{1080, 1920 * 0.95f}));
    // This is 5% of the height of 1920, while the box is only 2% or 38.4 pixels high. The text is
    // therefore taller than its box, and its top edge is what the checks below look at.
    EXPECT_FLOAT_EQ(frameTime->fontSize * Canvas::PixelsPerUnit(), 96);
    Mesh glyphs;
    const Rect local = frameTime->Box().LocalRect();
    frameTime->Paint({.mesh = &glyphs}, local);
    // Must stop the test here, because the maximum of an empty range is undefined.
    ASSERT_GT(glyphs.VertexCount(), 0);
    const float inkTop = std::ranges::max(glyphs.Vertices(), {}, &Vec3::y).y;
    const float belowTheTop = (local.max.y - inkTop) / local.Size().y * 0.02f;  // as a share of the screen's height
    EXPECT_GE(belowTheTop, 0) << "the text hangs from the top of its box";
    EXPECT_LT(belowTheTop, 0.01f);

    // Seconds are cut, not rounded, so 59.9 gives 59. A time below one second gives an empty text
    // instead of 00.
    for (const auto& [time, text] :
         {std::pair{65.f, "1 : 05"}, {60.f, "1 : 00"}, {59.9f, "59"}, {9.f, "09"}, {0.4f, ""}}) {
        EXPECT_EQ(UIUtils::GetCountDownText(time), text);
    }
}

}  // namespace
}  // namespace frelm
