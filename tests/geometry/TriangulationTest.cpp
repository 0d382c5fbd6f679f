/*
 * Measures a triangulation by adding up the signed areas of its triangles and comparing the sum
 * with an area worked out beforehand or estimated by sampling. Outlines start as flat corners and
 * are raised onto one tilted plane, so the height of a returned vertex can be checked as well.
 * Further tests pin the number of triangles, the order of the vertices, the facing of the sides,
 * the reuse of a mesh after a reset and the message for a null point.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "geometry/Triangulation.h"
#include "support/LogCapture.h"

namespace frelm {
namespace {

// On a tilted plane, so that a payload that was not interpolated shows.
Vec3 Lifted(Vec2 flat) {
    return {flat.x, flat.y, 100 + flat.x + 2 * flat.y};
}

VertexList Contour(const std::vector<Vec2>& corners) {
    VertexList contour;
    for (const Vec2 corner : corners) contour.push_back({Lifted(corner), corner, Vec3::Up});
    return contour;
}

// The whole numbers from 0 to 10, both ways.
std::shared_ptr<const VertexList> Lattice() {
    std::vector<Vec2> places;
    for (int y = 0; y <= 10; ++y) {
        for (int x = 0; x <= 10; ++x) places.push_back({static_cast<float>(x), static_cast<float>(y)});
    }
    return std::make_shared<VertexList>(Contour(places));
}

Vec2 Corner(const Geometry& geometry, std::size_t i) {
    return geometry.Vertices[geometry.Indices[i]].worldPosition2D;
}

// Positive where the triangles are clockwise.
float ClockwiseArea(const Geometry& geometry) {
    // The cross product is negative for a clockwise triangle, hence the subtraction: (0, 0), (0,
    // 1), (1, 0) adds 0.5. Triangles that face opposite ways cancel out.
    float area = 0;
    for (std::size_t i = 0; i < geometry.Indices.size(); i += 3)
        area -= Cross(Corner(geometry, i + 1) - Corner(geometry, i), Corner(geometry, i + 2) - Corner(geometry, i)) / 2;
    return area;
}

const std::vector<Vec2> Square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(TriangulationTest, AwkwardOutlinesAreFilledByTheEvenOddRule) {
    struct Case {
        const char* name;
        std::vector<Vec2> outline;
        float area;
    };
    // The outline that crosses itself encloses two triangles of base 3 and height 2, so 6,
    // although its signed area is 0. The squares that touch at (2, 2) count 4 each. The bridge
    // from (0, 5) to (3, 5) is walked both ways and cancels out, which leaves 100 less a hole of 4
    // by 4.
    for (const auto& [name, outline, area] : std::vector<Case>{
             {"concave and clockwise", {{0, 0}, {0, 4}, {2, 4}, {2, 2}, {4, 2}, {4, 0}}, 12},
             {"repeated points", {{0, 0}, {0, 0}, {4, 0}, {4, 4}, {4, 4}, {0, 4}, {0, 0}}, 16},
             {"touching itself", {{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}}, 8},
             {"crossing itself", {{0.5f, 0}, {4.5f, 3}, {4.5f, 0}, {0.5f, 3}}, 6},
             {"a hole over a bridge",
              {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {3, 5}, {3, 7}, {7, 7}, {7, 3}, {3, 3}, {3, 5}, {0, 5}},
              84},
             {"no width", {{0, 0}, {5, 5}, {9, 9}}, 0}}) {
        for (const bool conforming : {false, true}) {
            const Geometry geometry =
                Triangulate2D({.Points = Lattice(), .Boundary = Contour(outline), .Delaunay = conforming});
            EXPECT_NEAR(ClockwiseArea(geometry), area, 1e-3) << name;
            // The crossing at (2.5, 1.5) is neither a corner nor a lattice point, so its height
            // has to be interpolated: 100 + 2.5 + 3 = 105.5.
            for (const VertexPoint& vertex : geometry.Vertices)
                ASSERT_LT(Distance(vertex.worldPosition3D, Lifted(vertex.worldPosition2D)), 1e-3) << name;
        }
    }
}

TEST(TriangulationTest, RandomScribblesCoverWhatTheCrossingCountSays) {
    RandomStream chance(7);
    for (int round = 0; round < 40; ++round) {
        std::vector<Vec2> outline(12);
        for (Vec2& corner : outline)
            corner = {static_cast<float>(chance.Int(0, 11)), static_cast<float>(chance.Int(0, 11))};
        const Geometry geometry = Triangulate2D({.Points = Lattice(), .Boundary = Contour(outline)});

        int inside = 0;
        constexpr int Samples = 20000;
        // The samples fall in a square of 10 by 10, so the share of hits times 100 is the area.
        // This holds only while no corner lies beyond 10.
        for (int sample = 0; sample < Samples; ++sample) {
            const Vec2 q{chance.Range(0, 10), chance.Range(0, 10)};
            bool odd = false;
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const Vec2 a = outline[i];
                const Vec2 b = outline[(i + 1) % outline.size()];
                // An edge counts when exactly one end is above q and it passes to the right of q.
                // A level edge fails the first half, so the division is not reached with b.y equal
                // to a.y.
                odd ^= (a.y > q.y) != (b.y > q.y) && q.x < a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y);
            }
            inside += odd ? 1 : 0;
        }
        // The standard error is at most 100 * sqrt(0.25 / 20000), about 0.35, so 1.5 leaves
        // roughly four times that.
        ASSERT_NEAR(ClockwiseArea(geometry), 100.0 * inside / Samples, 1.5) << "round " << round;
    }
}

TEST(TriangulationTest, FreePointsOnTheBoundarySplitItsEdgesAndAllAreListed) {
    const Geometry geometry =
        Triangulate2D({.Points = Lattice(), .Boundary = Contour({{0, 0}, {5, 0}, {5, 5}, {0, 5}})});
    // 25 unit cells with two triangles each. The count is reached only if the lattice points on
    // the four sides split them.
    EXPECT_EQ(geometry.Indices.size(), 3U * 50);
    // The free points head the vertex list in their own order, even the 85 of 121 that lie outside
    // the boundary.
    for (std::size_t i = 0; i < Lattice()->size(); ++i)
        ASSERT_EQ(geometry.Vertices.at(i).worldPosition2D, (*Lattice())[i].worldPosition2D);
}

TEST(TriangulationTest, HolesHullAndSides) {
    EXPECT_NEAR(ClockwiseArea(
                    Triangulate2D({.Boundary = Contour(Square), .Holes = {Contour({{2, 2}, {4, 2}, {4, 5}, {2, 5}})}})),
                94, 1e-3);
    // With no boundary given, the convex hull of the points is filled.
    EXPECT_NEAR(ClockwiseArea(Triangulate2D({.Points = Lattice()})), 100, 1e-3);
    EXPECT_NEAR(ClockwiseArea(Triangulate2D({.Boundary = Contour(Square), .Side = Side::Back})), -100, 1e-3);

    const Geometry both = Triangulate2D({.Boundary = Contour(Square), .Side = Side::Double});
    // Two triangles for each side make 4 * 3 indices, and the two sides cancel in the area.
    EXPECT_EQ(both.Indices.size(), 12U);
    EXPECT_NEAR(ClockwiseArea(both), 0, 1e-3);
    EXPECT_TRUE(Triangulate2D({.Boundary = Contour({{0, 0}, {1, 1}})}).Vertices.empty());
}

// A pool lends a mesh again once it is reset, and nothing of its last use may show.
TEST(TriangulationTest, AResetMeshTriangulatesAsANewOne) {
    const Triangulation2DParameters square{.Points = Lattice(), .Boundary = Contour(Square)};
    // A crossing, a hole and the Delaunay flag are all things the square lacks, so leftovers from
    // this run would change the third one.
    const Triangulation2DParameters other{.Boundary = Contour({{0.5f, 0}, {4.5f, 3}, {4.5f, 0}, {0.5f, 3}}),
                                          .Holes = {Contour({{3, 0.5f}, {4, 0.5f}, {4, 1}})},
                                          .Delaunay = true};
    const TriangulatorMeshPtr mesh = NewTriangulatorMesh();
    const Geometry first = Triangulate2D(square, *mesh);
    ResetTriangulatorMesh(*mesh);
    Triangulate2D(other, *mesh);
    ResetTriangulatorMesh(*mesh);
    const Geometry again = Triangulate2D(square, *mesh);

    EXPECT_EQ(again.Indices, first.Indices);
    ASSERT_EQ(again.Vertices.size(), first.Vertices.size());
    for (std::size_t i = 0; i < first.Vertices.size(); ++i)
        ASSERT_EQ(again.Vertices[i].worldPosition3D, first.Vertices[i].worldPosition3D);
}

TEST(TriangulationTest, ANullPointIsNamed) {
    const LogCapture log;
    EXPECT_ANY_THROW(VectorToVertex({std::make_shared<Point>(), nullptr}));
    EXPECT_TRUE(log.Contains("VectorToVertex : point 1 IS NULL"));
}

}  // namespace
}  // namespace frelm
