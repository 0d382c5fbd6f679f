/*
 * Checks the ribbon a body draws behind it through its colliders, mesh, wipe and recorded points.
 * The constructor binds the services, makes the trail from its template and walks the body 200
 * steps of 0.2, so each test starts with the head at z 40. From there Walk moves body and ribbon
 * on together, and SegmentAt finds a segment by its z alone.
 */
#include "engine/physics/Physics3D.h"
#include "game/config/Layers.h"
#include "game/config/RemoteConfigsLoader.h"
#include "game/world/CustomPool.h"
#include "game/world/Trail3D.h"
#include "scenes/match/WorldTemplates.h"
#include "support/EngineTest.h"

namespace frelm {
namespace {

// A ribbon behind a body that has walked 40 units forward over level ground.
class Trail3DTest : public EngineTest {
protected:
    static constexpr float Stride = 0.2f;

    Trail3DTest() {
        Build([] {
            auto& container = SceneObject::Create("Services").Add<InjectionContainer>();
            container.Bind<RemoteConfigsLoader>();
            container.Bind<ReferencesHolder>();
            container.Object().Add<CustomPool>();
        });
        trail = Instantiate(TrailTemplate()).Get<Trail3D>();
        body.SetPosition(Vec3::Up / 2);
        trail->StartDrawing(body);
        Walk(200);
    }

    void Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            body.SetPosition(body.Position() + Vec3::Forward * Stride);
            Run::Step();
        }
    }

    static Collider* SegmentAt(float z) {
        const auto touched = Physics::OverlapSphere({0, 0.1f, z}, 0.01f, Layers::Trail);
        return touched.empty() ? nullptr : touched.front();
    }

    SceneObject& body = SceneObject::Create("body");
    Trail3D* trail = nullptr;
};

TEST_F(Trail3DTest, ItsSegmentsLeaveNoGapAndOnlyTheNewestAreFresh) {
    for (int step = 0; step < 780; ++step) ASSERT_NE(SegmentAt(0.05f * static_cast<float>(step)), nullptr) << step;
    // The body stands at 40, so a segment 2 units behind it still counts as fresh and one 5 units
    // behind does not.
    EXPECT_TRUE(trail->IsFreshSegment(*SegmentAt(38)));
    EXPECT_FALSE(trail->IsFreshSegment(*SegmentAt(35)));
}

TEST_F(Trail3DTest, ItsMeshOnlyGrowsAndFacesOutwards) {
    const Mesh& mesh = *trail->Object().Get<MeshRenderer>()->mesh;
    // Both numbers are copied before the walk, while mesh is a reference and shows the growth
    // afterwards.
    const auto [revision, vertices] = std::pair(mesh.Revision(), mesh.VertexCount());
    Walk(10);
    EXPECT_EQ(mesh.Revision(), revision);
    EXPECT_GT(mesh.VertexCount(), vertices);
    for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.Vertices()[mesh.Triangles()[i + k]]; };
        ASSERT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), mesh.Normals()[mesh.Triangles()[i]]), 0);
    }
}

TEST_F(Trail3DTest, TheWipeChasesTheBodyAndCanBeCalledOff) {
    int caught = 0;
    trail->DestroyByCollider(*SegmentAt(10), [&caught] { ++caught; });
    EXPECT_EQ(SegmentAt(20), nullptr);
    // At 60 steps a second 30 / 88 of a second is about 20.5 steps, so 18 are too few and 22 are
    // enough.
    Walk(18);  // it gains 88 units a second on a lead of 30
    EXPECT_EQ(caught, 0);
    Walk(4);
    EXPECT_EQ(caught, 1);

    Walk(100);
    // The body is at 64.4 by now, a lead of 14.4 that the wipe would make up in about 10 steps if
    // it were not stopped.
    trail->DestroyByCollider(*SegmentAt(50), [&caught] { ++caught; });
    trail->StopDestroy();
    Walk(100);
    EXPECT_EQ(caught, 1);
}

TEST_F(Trail3DTest, ItsPlacesRunUpToTheCutOrToTheEntryIntoARivalsZone) {
    EXPECT_NEAR(trail->GetTrailPoints(*SegmentAt(10)).back().z, 10, 1);
    trail->UpdateCrossEnemyIndex();
    // The entry was marked at 40 and the body goes on to 50, so a cut at 47 still yields points
    // only up to 40.
    Walk(50);
    EXPECT_NEAR(trail->GetTrailPoints(*SegmentAt(47)).back().z, 40, 1);
    EXPECT_TRUE(trail->GetTrailPoints(body.Add<BoxCollider>()).empty());
}

TEST_F(Trail3DTest, ARedrawnRibbonIsAsSolidAsTheOldOne) {
    auto kept = trail->PointAndRotations();
    // Half of the 40 units is kept, so the new ribbon must be solid at 18 and absent at 22.
    kept.resize(kept.size() / 2);
    trail->Object().Destroy();
    Instantiate(TrailTemplate()).Get<Trail3D>()->RedrawFromList(kept);
    EXPECT_NE(SegmentAt(3), nullptr);
    EXPECT_NE(SegmentAt(18), nullptr);
    EXPECT_EQ(SegmentAt(22), nullptr);
}

}  // namespace
}  // namespace frelm
