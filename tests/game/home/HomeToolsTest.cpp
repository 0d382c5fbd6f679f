/*
 * Checks the helpers behind the home screens: the exporter that turns zones and drawings into
 * points, the generated path, and the satellite that answers a touch. Outlines are compared with
 * values worked out by hand, and touches are posted as pixels and handled by Run::Step.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics3D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/home/HomeSatellite.h"
#include "game/home/PathGenerator.h"
#include "game/home/SvgExporter.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

class HomeToolsTest : public EngineTest {};

Sprite Drawing(const std::string& shape) {
    return Sprite::Svg("shape",
                       R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)" + shape + "</svg>");
}

TEST_F(HomeToolsTest, AStartZoneRunsClockwiseFromBelowAndFillsItsSquare) {
    // Each axis goes from -1..1 to 0..256, so (0, 0.5) becomes 128,192. That point and (0, 1) lie
    // in the same direction from the middle, and the nearer is written first.
    EXPECT_EQ(SvgExporter::StartZoneText({{1, 1}, {-1, -1}, {1, -1}, {0, 1}, {0, 0.5f}, {-1, 1}}),
              "0.00,0.00\n0.00,256.00\n128.00,192.00\n128.00,256.00\n256.00,256.00\n256.00,0.00\n");
}

TEST_F(HomeToolsTest, AnOutlineFollowsTheDrawingWhereverThatLies) {
    const auto outline = SvgExporter::TraceOutline(Drawing(R"(<path d="M10 60H50L30 10z"/>)"), 8);
    // Eight directions, clockwise from the top, with the shape's bounds stretched to -1..1. The
    // right side of the triangle is y = 1 - 2x, which the diagonal y = x meets at 1/3.
    const Vec2 expected[] = {{0, 1},  {1 / 3.f, 1 / 3.f}, {0.5f, 0},  {1, -1},
                             {0, -1}, {-1, -1},           {-0.5f, 0}, {-1 / 3.f, 1 / 3.f}};
    ASSERT_EQ(outline.size(), std::size(expected));
    for (std::size_t i = 0; i < outline.size(); ++i) EXPECT_LT(Distance(outline[i], expected[i]), 0.02f) << i;
    EXPECT_TRUE(SvgExporter::TraceOutline(Drawing(""), 8).empty());
}

TEST_F(HomeToolsTest, OneSeedGivesOnePathThatWindsForward) {
    SceneObject& object = SceneObject::Create("path");
    auto& path = object.Add<PathGenerator>();
    path.References.Computer = &object.Add<Spline>();
    path.Generate();
    // A copy, since the next Generate writes to the same spline.
    const std::vector<Vec3> points = path.References.Computer->Points();
    ASSERT_EQ(std::ssize(points), path.PointCount);
    for (std::size_t i = 1; i < points.size(); ++i) {
        EXPECT_GT(points[i].z, points[i - 1].z);
        EXPECT_LE(std::abs(points[i].x), path.LeftRightVariation - 0.5f);
    }
    path.Generate();
    EXPECT_EQ(path.References.Computer->Points(), points);
    path.GenerateNew();
    EXPECT_NE(path.References.Computer->Points(), points);
}

TEST_F(HomeToolsTest, ASatelliteAnswersOnlyATouchOnItself) {
    Screen::SetSize({540, 960});
    SceneObject::Create("camera").Add<Camera>();
    SceneObject& moon = SceneObject::Create("moon");
    moon.SetPosition({0, 0, 10});
    moon.Add<SphereCollider>(1.0f);
    int touches = 0;
    moon.Add<HomeSatellite>().Init([&touches] { ++touches; });
    // The middle of the screen is 270,480: the first touch is 20 pixels from it and hits the moon,
    // the second is 320 away and misses, so the count stays at 1.
    for (const Vec2 pixel : {Vec2{270, 500}, Vec2{270, 800}}) {
        Input::Post({Input::Message::Kind::Press, pixel});
        Input::Post({Input::Message::Kind::Release, pixel});
        Run::Step(2);
        EXPECT_EQ(touches, 1);
    }
}

}  // namespace
}  // namespace frelm
