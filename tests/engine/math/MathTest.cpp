/*
 * Tests rotations, curves and colours on chosen cases, and rotations also on random ones from a
 * fixed seed, so that a failure repeats. Most rotations are compared by what they do to a vector,
 * because different angles can describe the same turn.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/math/Random.h"

namespace frelm {
namespace {

TEST(Rotations, AreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_LT(Distance(Quat::AngleAxis(90, Vec3::Up) * Vec3::Forward, Vec3::Right), 1e-6);
    EXPECT_LT(Distance(Quat::Euler({90, 0, 0}) * Vec3::Forward, -Vec3::Up), 1e-6);
    // Z takes right to up, X takes up to forward, and Y takes forward back to right. Any other
    // order of the three ends elsewhere.
    EXPECT_LT(Distance(Quat::Euler({90, 90, 90}) * Vec3::Right, Vec3::Right), 1e-6);
    EXPECT_NEAR(SignedAngle(Vec3::Forward, -Vec3::Right, Vec3::Up), -90, 1e-4);
    EXPECT_EQ(Angle(Vec3::Zero, -Vec3::One), 0);
}

TEST(Rotations, SurviveEulerAnglesAndAxes) {
    RandomStream random(1);
    for (int i = 0; i < 500; ++i) {
        // Every tenth pitch is straight down, where yaw and roll turn about the same line and the
        // angles are not unique.
        const float pitch = i % 10 == 0 ? 90 : random.Range(0, 360);
        const Quat q = Quat::Euler({pitch, random.Range(0, 360), random.Range(0, 360)});
        const Vec3 v = random.OnUnitSphere();
        EXPECT_LT(Distance(Quat::Euler(q.EulerAngles()) * v, q * v), 1e-3);
        EXPECT_LT(Distance(Quat::Look(q * Vec3::Forward, q * Vec3::Up) * v, q * v), 1e-5);
        // Every seventh target is the opposite vector, for which no single axis is the right one.
        const Vec3 to = i % 7 == 0 ? -v : q * v;
        EXPECT_LT(Distance(Quat::FromTo(v, to) * v, to), 1e-4);
    }
}

TEST(Rotations, BlendTheShorterWayAndNoFurtherThanTheirEnds) {
    const Quat from = Quat::AngleAxis(350, Vec3::Up);
    const Quat to = Quat::AngleAxis(70, Vec3::Up);
    // The short way from 350 to 70 is 80 degrees through zero: a quarter of it gives 10 and half
    // gives 30. The factor of 3 below has to stop at 70.
    EXPECT_NEAR(Slerp(from, to, 0.25f).EulerAngles().y, 10, 1e-3);
    EXPECT_NEAR(Lerp(from, to, 0.5f).EulerAngles().y, 30, 1e-3);
    EXPECT_NEAR(Slerp(from, to, 3).EulerAngles().y, 70, 1e-3);
}

TEST(Curves, NeverOvershootFallingKeys) {
    const Curve curve{{{0, 200000}, {10, 50000}, {1000, 40000}, {1010, 20}, {5000, 1}}};
    // The times begin before the first key and run past the last, so the flat ends are covered
    // too.
    for (float time = -5; time < 5010; time += 1) ASSERT_LE(curve.Evaluate(time + 1), curve.Evaluate(time)) << time;
    EXPECT_EQ(curve.Evaluate(1010), 20);
    EXPECT_EQ(curve.Evaluate(6000), 1);
}

TEST(Colors, ParseOnlyWholeHexadecimalForms) {
    EXPECT_EQ(Color::Parse("#FF5D73"), Color::Hex(0xFF5D73));
    EXPECT_EQ(Color::Parse("#f000"), Color::Hex(0xFF0000, 0));
    // The last text has six characters after the sign, and a plain number parser could take it as
    // negative.
    for (const char* text : {"", "FF5D73", "#FF5D7", "#zz0000", "#-10000"}) EXPECT_FALSE(Color::Parse(text)) << text;
}

}  // namespace
}  // namespace frelm
