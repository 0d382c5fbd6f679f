/*
 * Tests how a flat outline becomes a raised slab mesh, and how the work and its meshes are shared
 * out. The direct route samples the outline on the planet, triangulates it and converts the
 * result. The asynchronous one triangulates on workers and keeps each result until
 * ActivateCallbacks is called on the main thread. The pools behind both must lend a mesh to one
 * borrower at a time.
 */
#include <set>
#include <thread>

#include "engine/platform/Workers.h"
#include "game/config/Constants.h"
#include "game/world/TriangulationAPI.h"
#include "game/world/Zone3D.h"
#include "support/PlanetFixture.h"

namespace frelm {
namespace {

class SlabTest : public PlanetFixture {
protected:
    // Corners are given on the flat map, 100 units to a side, and divided by FlatSize to get
    // texture coordinates. The junction points are added before triangulating.
    MeshPtr Slab(const std::vector<Vec2>& corners) const {
        PointList outline;
        for (const Vec2 corner : corners) outline.push_back(world.SampleSurface(corner / FlatSize));
        const Geometry geometry =
            Triangulate2D({planetPoints, VectorToVertex(Zone3D::AddOutsideWorldPointForJunction(outline))});
        return ToEngineMesh(geometry, Tuning().ZoneDisplacement);
    }

    // The share of a sphere that a rectangle of the flat world covers.
    static float Share(float width, float bottom, float top) {
        // The area between two latitudes goes with the difference of their cosines. For the full
        // band from 33 to 58 that is (0.509 + 0.249) / 2, or about 0.379 of the sphere.
        return width / FlatSize * (std::cos(Pi * bottom / FlatSize) - std::cos(Pi * top / FlatSize)) / 2;
    }

    std::shared_ptr<const VertexList> planetPoints =
        std::make_shared<VertexList>(VectorToVertex(world.Data->PlanetPoints));
};

TEST_F(SlabTest, AreasMatchTheClosedFormsAndNoFaceLeavesTheShell) {
    struct Case {
        const char* name;
        std::vector<Vec2> corners;
        float share;
    };
    // The keyhole runs round the whole map, goes in from (0, 41) to (30, 45), circles the hole and
    // returns along the same cut. The cut encloses nothing, so only the hole's share is missing.
    for (const auto& [name, corners, share] :
         std::vector<Case>{{"a cap", {{0, 81}, {100, 81}, {100, 100}, {0, 100}}, Share(100, 81, 100)},
                           {"a band", {{0, 33}, {100, 33}, {100, 58}, {0, 58}}, Share(100, 33, 58)},
                           {"on the seam", {{88.3f, 21}, {100, 21}, {100, 47}, {88.3f, 47}}, Share(11.7f, 21, 47)},
                           {"a keyhole",
                            {{0, 0},
                             {100, 0},
                             {100, 100},
                             {0, 100},
                             {0, 41},
                             {30, 45},
                             {30, 70},
                             {70, 70},
                             {70, 30},
                             {30, 30},
                             {30, 45},
                             {0, 41}},
                            1 - Share(40, 30, 70)},
                           {"the whole planet", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 1}}) {
        const MeshPtr slab = Slab(corners);
        // Dividing by the expected share makes the tolerance relative: half a percent for the
        // small slab as for the whole planet.
        EXPECT_NEAR(MeshArea::GetMeshArea(slab->Vertices(), slab->Triangles()) / world.PlanetSurface / share, 1, 0.005)
            << name;

        const float shell = world.planetSize / 2 + Tuning().ZoneDisplacement;
        for (std::size_t i = 0; i < slab->Triangles().size(); i += 3) {
            const auto corner = [&](std::size_t k) { return slab->Vertices()[slab->Triangles()[i + k]]; };
            const Vec3 centre = (corner(0) + corner(1) + corner(2)) / 3;
            // A flat face sinks below the sphere at its centre, and the more so the larger it is,
            // so a triangle that cuts through the planet fails here.
            ASSERT_NEAR(centre.Length(), shell, 0.15) << name;
            // The cross product points outwards when the corners are wound the right way; the
            // small negative margin lets slivers of almost no area pass.
            ASSERT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), centre.Normalized()), -0.05)
                << name << " faces inwards";
        }
    }
}

TEST_F(SlabTest, AResultComesOnceOnTheMainThreadAndNeverToARequesterThatIsGone) {
    const VertexList outline = VectorToVertex(FlatEllipse({50, 50}, {5, 5}, 30));
    std::vector<int> delivered;
    std::vector<Handle<SceneObject>> requesters;
    for (int i = 0; i < 3; ++i) {
        TriangulationAPI::Triangulate2DAsync(
            *requesters.emplace_back(SceneObject::Create("requester")), {planetPoints, outline},
            [&delivered, i](const auto& geometry) { delivered.push_back(geometry ? i : -1); });
    }
    requesters[1]->Destroy();
    Workers::WaitForAll();
    TriangulationAPI::ActivateCallbacks();  // too early, though the work is done
    Run::Step();
    // Stepping a frame delivers nothing by itself; the results wait for the next
    // ActivateCallbacks.
    EXPECT_TRUE(delivered.empty());
    TriangulationAPI::ActivateCallbacks();
    HullAPI::ActivateCallbacks();
    EXPECT_EQ(delivered, (std::vector{0, 2}));
}

TEST_F(SlabTest, ThePoolLendsWhatCameBackOnceAndClean) {
    CustomPool& pool = *CustomPool::Instance;
    const MeshPtr used = Slab({{40, 40}, {50, 40}, {50, 50}});
    // The second release of the same mesh and the null one must be ignored. Had the mesh been
    // stored twice, two borrowers would get it.
    for (const MeshPtr& mesh : {used, used, MeshPtr{}}) pool.ReleaseMesh(mesh);
    EXPECT_EQ(pool.GetMesh(), used);
    EXPECT_EQ(used->VertexCount(), 0);
    EXPECT_NE(pool.GetMesh(), used);

    // A material goes back with an unusual queue and the stencil flag set; neither may show in the
    // next one lent.
    pool.ReleaseMaterial(pool.GetMaterial(Material{.queue = Material::Mask, .stencilOnly = true}));
    const MaterialPtr slab = pool.GetMaterial("zone-slab");
    EXPECT_TRUE(slab->queue == Material::Opaque && !slab->stencilOnly);
}

TEST_F(SlabTest, TriangulatorMeshesGoOldestFirstAndToOneWorkerAtATime) {
    const auto meshes = CustomPool::Instance->TriangulatorMeshes();
    const TriangulatorMeshPtr first = meshes->GetMesh();
    const TriangulatorMeshPtr second = meshes->GetMesh();
    EXPECT_NE(first, second);
    meshes->ReleaseMesh(nullptr);
    meshes->ReleaseMesh(first);
    meshes->ReleaseMesh(second);

    // A slab's worker borrows the oldest and brings it back behind the other.
    TriangulationAPI::Triangulate2DAsync(SceneObject::Create("requester"),
                                         {planetPoints, VectorToVertex(FlatEllipse({50, 50}, {5, 5}, 30))},
                                         [](const auto&) {});
    // The worker has to have returned its mesh before the order is read: it took the first,
    // leaving second, then first.
    Workers::WaitForAll();
    EXPECT_EQ(meshes->GetMesh(), second);
    EXPECT_EQ(meshes->GetMesh(), first);

    constexpr int Threads = 6;
    std::mutex lock;
    std::set<const TriangulatorMesh*> held;
    std::set<const TriangulatorMesh*> seen;
    bool sharedOut = false;
    const Triangulation2DParameters small{.Boundary = VectorToVertex(FlatEllipse({20, 20}, {4, 4}, 12))};
    {
        // The threads join at the end of this block, so the results can be read after it without
        // the lock.
        std::vector<std::jthread> workers;
        workers.reserve(Threads);
        for (int t = 0; t < Threads; ++t) {
            workers.emplace_back([&] {
                for (int round = 0; round < 40; ++round) {
                    TriangulatorMeshPtr mesh = meshes->GetMesh();
                    {
                        const std::scoped_lock guard(lock);
                        // Inserting fails when another worker holds the same mesh, which is just
                        // what must not happen.
                        sharedOut |= !held.insert(mesh.get()).second;
                        seen.insert(mesh.get());
                    }
                    // Done outside the lock, so that the workers really overlap while they hold
                    // their meshes.
                    Triangulate2D(small, *mesh);
                    {
                        const std::scoped_lock guard(lock);
                        // Struck off before the release: afterwards another worker may borrow the
                        // mesh at once, and its insert would look like sharing.
                        held.erase(mesh.get());
                    }
                    meshes->ReleaseMesh(std::move(mesh));
                }
            });
        }
    }
    EXPECT_FALSE(sharedOut);
    // Six workers borrow 240 times in all, yet no more than six meshes may turn up, since returned
    // ones are used again.
    EXPECT_LE(seen.size(), Threads);
}

}  // namespace
}  // namespace frelm
