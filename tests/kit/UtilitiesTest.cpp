/*
 * Checks geometry, angle, expression, colour, pool, singleton and vibration helpers, mostly
 * against values that can be worked out by hand. Pure functions are called directly, while pools,
 * singletons and pulses run in the engine's scene and need steps between calls. Where a helper
 * keeps state, the order of the checks is part of the test, since each builds on the calls before
 * it.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "engine/physics/Physics3D.h"
#include "engine/render/Mesh.h"
#include "kit/ColorUtils.h"
#include "kit/MathUtils.h"
#include "kit/ObjectPool.h"
#include "kit/SingletonMB.h"
#include "kit/UIUtils.h"
#include "kit/VibrationUtils.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, MeasuresAndTestsPolygonsOfEitherWinding) {
    std::vector<Vec2> corner = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The second round runs over the reversed corners, so a surface with a sign or a test tied to
    // one winding would fail. The L has an area of 2 + 1 = 3, and (1.5, 1.5) lies in its notch,
    // inside the bounding box but outside the shape.
    for (int winding = 0; winding < 2; ++winding) {
        EXPECT_FLOAT_EQ(MathUtils::GetPolygonSurface(corner), 3);
        EXPECT_TRUE(MathUtils::IsPointInside({0.5f, 1.5f, 0}, corner));
        EXPECT_FALSE(MathUtils::IsPointInside({1.5f, 1.5f, 0}, corner));
        std::ranges::reverse(corner);
    }
    Vec2 crossing;
    // The segments meet only at their shared end (0, 0). The form that reports the crossing
    // accepts this and the form without it does not.
    EXPECT_TRUE(MathUtils::SegmentIntersects({0, 0}, {4, 0}, {0, 0}, {0, 4}, crossing));
    EXPECT_FALSE(MathUtils::SegmentIntersects({0, 0}, {4, 0}, {0, 0}, {0, 4}));
    EXPECT_FALSE(MathUtils::SegmentIntersects({0, 0}, {4, 0}, {0, 1}, {4, 1}, crossing));
}

TEST_F(UtilitiesTest, AnglesRunAnticlockwiseFromUp) {
    const std::pair<Vec2, float> cases[] = {{{0, 1}, 0}, {{-1, 0}, 90}, {{0, -1}, 180}, {{1, 0}, 270}};
    for (const auto& [direction, angle] : cases) {
        EXPECT_NEAR(MathUtils::Vector2ToAngle(direction), angle, 1e-3f);
        EXPECT_NEAR((MathUtils::FloatToVector2(angle) - direction).Length(), 0, 1e-5f);
    }
}

TEST_F(UtilitiesTest, TurnsAboutZThenXThenY) {
    EXPECT_NEAR((MathUtils::TurnVector3(Vec3::Forward, {0, 90, 0}) - Vec3::Right).Length(), 0, 1e-5f);
    // The turn about X comes first and tips forward down; the turn about Y then leaves it alone.
    // In the other order the result would be right, not down.
    EXPECT_NEAR((MathUtils::TurnVector3(Vec3::Forward, {90, 90, 0}) - -Vec3::Up).Length(), 0, 1e-5f);
    // A positive angle loses 360 once, so 90 becomes -270 and 400 becomes 40. Zero and negative
    // angles stay as they are.
    for (const auto& [angle, negative] : {std::pair{90.f, -270.f}, {0.f, 0.f}, {400.f, 40.f}, {-30.f, -30.f}}) {
        EXPECT_FLOAT_EQ(MathUtils::GetNegativeAngle(angle), negative) << angle;
    }
}

TEST_F(UtilitiesTest, TheNormalUnderAHitBlendsTheCornersAndTurnsWithTheObject) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Set({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {Vec3::Right, Vec3::Up, Vec3::Forward}, {0, 1, 2});
    SceneObject& ground = SceneObject::Create("ground");
    ground.SetRotation(Quat::Euler({0, 90, 0}));
    ground.Add<MeshCollider>(mesh);

    // The centre weighs the three corners equally, which blends their normals to (1, 1, 1). The
    // quarter turn about Y takes right to back and forward to right, so (1, 1, -1) is expected.
    const Vec3 centre = ground.Rotation() * Vec3{1, 0, 1} / 3;
    const RaycastHit hit = Physics::Raycast(centre + Vec3::Up * 5, -Vec3::Up, 10);
    ASSERT_TRUE(hit);
    EXPECT_NEAR((MathUtils::GetMeshColliderNormal(hit, *mesh) - Vec3{1, 1, -1}.Normalized()).Length(), 0, 1e-4f);
}

TEST_F(UtilitiesTest, EvaluatesArithmeticAndGivesNaNForTheRest) {
    const std::pair<const char*, double> cases[] = {{"1+2*3", 7}, {"(1+2)*3", 9}, {"7/2", 3.5},
                                                    {"7%4", 3},   {"5-2", 3},     {"-1.5*2", -3}};
    for (const auto& [text, value] : cases) EXPECT_EQ(MathUtils::Evaluate(text), value) << text;
    // NaN is not equal even to itself, so it takes isnan to find it.
    for (const char* text : {"", "1+", "(2", "two"}) EXPECT_TRUE(std::isnan(MathUtils::Evaluate(text))) << text;
}

TEST_F(UtilitiesTest, DrawsByWeight) {
    const int items[] = {0, 1, 2};
    const int weights[] = {0, 1, 3};
    int drawn[3] = {};
    for (int i = 0; i < 4000; ++i) ++drawn[MathUtils::BalancingRandom(items, weights)];
    EXPECT_EQ(drawn[0], 0);
    // The weight of 3 out of 4 makes 3000 of 4000 draws likely, with a standard deviation of about
    // 27.
    EXPECT_NEAR(drawn[2], 3000, 100);
}

TEST_F(UtilitiesTest, ShadesKeepTheirHue) {
    using namespace ColorUtils;
    const Color coral = HexToColor(0xC86432, 0.5f);
    // The red of 200 is the brightest channel and drops by 100, so all three are halved: 200, 100,
    // 50 become 100, 50, 25.
    EXPECT_EQ(ColorToHex(GetShadowColor(coral, -100.0f / 255)), "643219");
    // The alpha of 0.5 is not carried over; the shadow is opaque.
    EXPECT_EQ(GetShadowColor(coral, 0).a, 1);
    // Full brightness with a saturation of 0.6 gives 255, 153, 102, which has the same hue of 20
    // degrees.
    EXPECT_EQ(ColorToHex(GetLightColor(coral, 0.6f)), "FF9966");
    EXPECT_EQ(HexToColor("zz"), Color::White);
}

TEST_F(UtilitiesTest, WritesCountdowns) {
    const std::pair<float, const char*> cases[] = {{65, "1 : 05"}, {75, "1 : 15"}, {9, "09"}, {0.4f, ""}};
    for (const auto& [time, text] : cases) EXPECT_EQ(UIUtils::GetCountDownText(time), text);
}

TEST_F(UtilitiesTest, APoolNeverHandsOutWhatIsInUseAndGrowsEvenByNothing) {
    auto& pool = SceneObject::Create("pool").Add<ObjectPool>();
    pool.prefab = {"item", [](SceneObject&) {}};
    pool.initialSize = 3;
    pool.reallocationSize = 0;
    Run::Step();

    std::set<std::uint64_t> handedOut;
    // The set drops repeated ids, so it reaches 10 only if no item in use is given out twice,
    // although the pool starts with 3.
    for (int i = 0; i < 10; ++i) handedOut.insert(pool.GetNext().Id());
    EXPECT_EQ(handedOut.size(), 10);

    const std::size_t size = pool.pool().size();
    // After this all items are free again, so ten more requests must not make the pool grow.
    pool.ResetAll();
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(pool.GetNext().IsActive());
    EXPECT_EQ(pool.pool().size(), size);
}

struct Lonely : SingletonMB<Lonely> {};

TEST_F(UtilitiesTest, ASingletonIsLookedUpUntilItIsFoundAndWarnsOfTwins) {
    // Finding nothing is not remembered, or the objects added next would go unseen.
    EXPECT_EQ(Lonely::Instance(), nullptr);
    auto& first = SceneObject::Create("first").Add<Lonely>();
    auto& second = SceneObject::Create("second").Add<Lonely>();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Lonely::Instance(), &first);
    // Two lookups with a twin present give one warning, not two.
    EXPECT_EQ(log.Count("Lonely"), 1);

    first.Object().Destroy();
    Run::Step();
    // The destroyed instance is let go and the next lookup finds the twin.
    EXPECT_EQ(Lonely::Instance(), &second);
    Lonely::SetActive(false);
    EXPECT_FALSE(second.Object().IsActiveSelf());
}

// Has its own type, so that no instance of Lonely can answer for it.
struct Missing : SingletonMB<Missing> {};

TEST_F(UtilitiesTest, ASingletonThatIsNotThereCannotBeSwitched) {
    Missing::SetActive(true);
    EXPECT_EQ(Missing::Instance(), nullptr);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(UtilitiesTest, PulsesKeepTheirDistanceAndObeyTheSetting) {
    // Lets frames pass, applies the setting and then asks for a pulse. The returned total covers
    // all calls so far.
    const auto pulsesAfter = [](int frames, bool on) {
        Run::Step(frames);
        VibrationUtils::VibrationOn() = on;
        VibrationUtils::Vibrate(VibrationType::Light);
        return Device::PulseCount();
    };
    EXPECT_EQ(pulsesAfter(10, true), 1);
    EXPECT_EQ(pulsesAfter(2, true), 1);
    // Four frames, about 0.067 s, have passed since the pulse, so here the setting alone holds it
    // back. The next call succeeds with no further frame, which also shows that refused calls do
    // not restart the wait.
    EXPECT_EQ(pulsesAfter(2, false), 1);
    EXPECT_EQ(pulsesAfter(0, true), 2);
}

}  // namespace
}  // namespace frelm
