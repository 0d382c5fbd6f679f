/*
 * Places colliders in an engine scene and checks what the 2D and 3D physics report about them.
 * Triggers are tested through a written record: Sensing makes a collider note the names of what it
 * enters and leaves, and Step runs a frame and hands back that frame's notes. Queries such as rays
 * and overlaps are asked directly, with no frame run first, so they have to see colliders as they
 * stand at that moment.
 */
#include <gmock/gmock.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Primitives.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Corners in counter-clockwise order around the origin, so Square(5) spans -5 to 5 on both axes.
std::vector<Vec2> Square(float half) {
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
}

class PhysicsTest : public EngineTest {
protected:
    template <class C, class... Args>
    static C& Place(const std::string& name, Vec3 position, Args... args) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        return object.Add<C>(args...);
    }

    // The callbacks hold this fixture and append to its one record, so names stand there in the
    // order of the reports.
    template <class C>
    C& Sensing(C& sensor) {
        sensor.senses = LayerMask::All();
        sensor.Entered.Subscribe([this](auto& other) { _heard += "+" + other.Object().name; });
        sensor.Exited.Subscribe([this](auto& other) { _heard += "-" + other.Object().name; });
        return sensor;
    }

    // What the triggers report in the next frame.
    std::string Step() {
        // The exchange empties the record as it returns it, so a report can't be read twice and an
        // unexpected one shows up in the next comparison.
        Run::Step();
        return std::exchange(_heard, {});
    }

private:
    std::string _heard;
};

TEST_F(PhysicsTest, ATriggerReportsEachOverlapOnceHoweverItBegins) {
    auto& body = Sensing(Place<BoxCollider2D>("body", {}, Vec2{0.3f, 0.3f}));
    auto& a = Place<PolygonCollider2D>("a", {}, Square(5));
    Place<PolygonCollider2D>("b", {50, 0, 0}, Square(5));
    EXPECT_EQ(Step(), "+a") << "appeared beneath it";
    EXPECT_EQ(Step(), "");

    // The body lies inside both the old and the new outline, so the overlap goes on and neither an
    // exit nor an entry is due.
    a.SetPoints(Square(8));
    EXPECT_EQ(Step(), "") << "reshaped, with no real change";
    // From here b spans 45 to 55 and holds the body, while a ends at 8. The exit has to be told
    // before the entry.
    body.Object().SetPosition({50, 0, 0});
    EXPECT_EQ(Step(), "-a+b") << "teleported";
    // The body stays still and the outline moves over it: 60 reaches past x = 50, and 1 falls
    // short of it again.
    a.SetPoints(Square(60));
    EXPECT_EQ(Step(), "+a");
    a.SetPoints(Square(1));
    EXPECT_EQ(Step(), "-a");
}

TEST_F(PhysicsTest, AColliderThatGoesGivesNoExitAndEntersAgainWhenItComesBack) {
    Sensing(Place<SphereCollider>("body", {}, 0.5f));
    auto& pooled = Place<BoxCollider>("pooled", {0.9f, 0, 0});
    auto& doomed = Place<SphereCollider>("doomed", {0, 0.9f, 0}, 0.5f);
    // Its centre is 1.13 from the body's and the radii add up to 1, so they don't touch, although
    // their bounding boxes do overlap.
    Place<SphereCollider>("beside", {0.8f, 0.8f, 0}, 0.5f);
    EXPECT_EQ(Step(), "+pooled+doomed");

    // The query comes before the next frame and probes a spot inside the doomed sphere, so a
    // destroyed collider must vanish from queries at once.
    doomed.Object().Destroy();
    EXPECT_THAT(Physics::OverlapSphere({0, 1.3f, 0}, 0.05f), IsEmpty());
    // Off and on again between two frames ends the old overlap silently and starts a new one,
    // hence a second entry with no exit before it.
    pooled.Object().SetActive(false);
    pooled.Object().SetActive(true);
    EXPECT_EQ(Step(), "+pooled");
    pooled.SetEnabled(false);
    EXPECT_EQ(Step(), "");
}

TEST_F(PhysicsTest, ACallbackMayDestroyWhatWasAboutToBeReported) {
    auto& body = Sensing(Place<CircleCollider2D>("body", {}, 1.0f));
    Place<EdgeCollider2D>("first", {}, std::vector<Vec2>{{-9, 0}, {9, 0}});
    auto& second = Place<CircleCollider2D>("second", {}, 1.0f);
    // Subscribed after the recorder, so "+first" is written before the second circle is destroyed.
    // Its own entry was due in the same frame and must be dropped.
    body.Entered.Subscribe([&second](Collider2D&) { second.Object().Destroy(); });
    EXPECT_EQ(Step(), "+first");
}

TEST_F(PhysicsTest, APolygonIsAFilledEvenOddAreaOfEitherWinding) {
    // A U with walls at x 0 to 3 and 6 to 9 over a floor 3 high. Moved by 100, the notch has its
    // middle at 104.5, which is 1.5 from either wall: a circle of 1.4 fits in and one of 1.6
    // touches.
    std::vector<Vec2> cup = {{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 3}, {3, 3}, {3, 9}, {0, 9}};
    auto& polygon = Place<PolygonCollider2D>("polygon", {100, 0, 0});
    for (int winding = 0; winding < 2; ++winding) {
        polygon.SetPoints(cup);
        EXPECT_TRUE(polygon.OverlapPoint({101, 3}));
        EXPECT_FALSE(polygon.OverlapPoint({104.5f, 6}));
        EXPECT_THAT(Physics2D::OverlapCircle({104.5f, 6}, 1.4f), IsEmpty());
        EXPECT_THAT(Physics2D::OverlapCircle({104.5f, 6}, 1.6f), ElementsAre(&polygon));
        std::ranges::reverse(cup);
    }
    // The five points are joined so that the outline crosses itself. The tip at y = 7 is enclosed
    // once and is filled, the centre twice and is not.
    polygon.SetPoints({{0, 10}, {6, -8}, {-10, 3}, {10, 3}, {-6, -8}});
    EXPECT_TRUE(polygon.OverlapPoint({100, 7}));
    EXPECT_FALSE(polygon.OverlapPoint({100, 0})) << "the middle of a star is crossed twice";
}

TEST_F(PhysicsTest, RaysGiveTheNearestFirstWithinTheirReachAndLayers) {
    // Placed out of order, so the sorting is put to the test. The near faces are at 9, 19, 29 and
    // 39, and the last lies beyond the reach of 35. The direction of length 3 must scale neither
    // reach nor distance.
    for (const float x : {30.0f, 10.0f, 20.0f, 40.0f}) {
        Place<PolygonCollider2D>("flat", {x, 0, 0}, Square(1)).Object().Add<BoxCollider>(Vec3::One * 2);
    }
    std::vector<float> flat;
    std::vector<float> solid;
    for (const RaycastHit2D& hit : Physics2D::RaycastAll({}, {3, 0}, 35)) flat.push_back(hit.distance);
    for (const RaycastHit& hit : Physics::RaycastAll({}, {3, 0, 0}, 35)) solid.push_back(hit.distance);
    EXPECT_THAT(flat, testing::Pointwise(testing::FloatNear(1e-4f), {9, 19, 29}));
    EXPECT_THAT(solid, testing::Pointwise(testing::FloatNear(1e-4f), {9, 19, 29}));

    const Layer other("Other");
    // The ray starting at 15 meets the box at 20 and moves it to the other layer. A ray from the
    // origin limited to that layer then passes the box at 10 and stops at 19.
    Physics::Raycast({15, 0, 0}, Vec3::Right, 99).collider->Object().SetLayer(other);
    EXPECT_NEAR(Physics::Raycast({}, Vec3::Right, 99, other).distance, 19, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({}, {}, 99));
}

TEST_F(PhysicsTest, NoRaySlipsThroughAPlanetAtItsVerticesEdgesOrSeam) {
    const auto mesh = std::make_shared<Mesh>(Primitives::Sphere(96, 48));
    SceneObject& planet = Place<MeshCollider>("planet", {}, mesh).Object();
    planet.SetLocalScale(100);

    const auto& indices = mesh->Triangles();
    int misses = 0;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const Vec3 corner = mesh->Vertices()[indices[i]];
        // The next corner of the same triangle, wrapping at its end: for i = 5 this is 5 - 2 + 0 =
        // 3.
        const Vec3 next = mesh->Vertices()[indices[i - i % 3 + (i + 1) % 3]];
        // A vertex and the middle of an edge, both at the planet's scale of 100. Neighbouring
        // triangles meet there, and rounding could let a ray pass between them.
        for (const Vec3 target : {corner * 100, (corner + next) * 50}) {
            const Vec3 up = target.Normalized();
            misses += Physics::Raycast(target + up * 3, -up, 4) ? 0 : 1;
        }
    }
    EXPECT_EQ(misses, 0);
}

TEST_F(PhysicsTest, AMeshIsHitFromBothSidesWithItsTriangleAndTextureCoordinate) {
    const auto wall = std::make_shared<Mesh>();
    // The corners serve as texture coordinates and, times 4, as positions, so a hit at (3, 1) must
    // give (0.75, 0.25).
    for (const Vec2 corner : {Vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}})
        wall->AddVertex({corner.x * 4, corner.y * 4, 0}, {}, corner);
    wall->AddTriangle(0, 1, 2);
    wall->AddTriangle(0, 2, 3);
    auto& collider = Place<MeshCollider>("wall", {0, 0, 10}, wall);

    for (const float side : {-1.0f, 1.0f}) {
        // Starts 5 in front of or behind the wall and looks at it, with a reach of 6. The point
        // (3, 1) lies in the second triangle, where 0.25 of corner 0, 0.25 of corner 2 and 0.5 of
        // corner 3 add up to it. The normal must turn towards the side the ray came from.
        const RaycastHit hit = Physics::Raycast({3, 1, 10 + 5 * side}, Vec3::Forward * -side, 6);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.triangleIndex, 1);
        EXPECT_NEAR((hit.uv - Vec2{0.75f, 0.25f}).Length(), 0, 1e-5f);
        EXPECT_NEAR((hit.barycentric - Vec3{0.25f, 0.25f, 0.5f}).Length(), 0, 1e-5f);
        EXPECT_NEAR(hit.normal.z, side, 1e-5f);
    }
    // Keeps the four vertices but just the first triangle, so the half that was hit before is
    // gone.
    wall->Truncate(4, 3);
    collider.SetMesh(wall);
    EXPECT_FALSE(Physics::Raycast({3, 1, 0}, Vec3::Forward, 99));
}

}  // namespace
}  // namespace frelm
