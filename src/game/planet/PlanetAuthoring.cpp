// Works out a world's point data from its mesh.

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/math/Random.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Files.h"
#include "game/planet/Planet.h"

namespace frelm {
namespace {

using World = Planet::PlanetObject;

// In world units, as the samples are already scaled by planetSize when Thin compares them.
constexpr float SpawnSpacing = 4;
// Stored as a corner's triangle index, to tell it from plain vertices, which carry -1, and from
// spawn points, which carry the triangle they hit.
constexpr int CornerMark = -2;

// Spreads random points evenly over the surface, about one for each square unit of PlanetSurface,
// before Thin spaces them out.
std::vector<Vec3> Scatter(const World& world) {
    const Mesh& mesh = *world.planetMesh;
    const auto corner = [&mesh](std::size_t triangle, std::size_t i) {
        return mesh.Vertices()[mesh.Triangles()[3 * triangle + i]];
    };
    std::vector<float> runningArea;
    float total = 0;
    for (std::size_t t = 0; t < mesh.Triangles().size() / 3; ++t) {
        runningArea.push_back(total += Cross(corner(t, 1) - corner(t, 0), corner(t, 2) - corner(t, 0)).Length() / 2);
    }
    std::vector<Vec3> samples;
    for (int i = RoundToInt(world.PlanetSurface); i > 0; --i) {
        // Picks a triangle with a chance that matches its area. Areas of 1, 3 and 2 give running
        // sums of 1, 4 and 6; a draw of 0.5 becomes 3, and the first sum not below it is that of
        // the second triangle.
        const auto t = static_cast<std::size_t>(std::ranges::lower_bound(runningArea, total * Random::Value()) -
                                                runningArea.begin());
        if (t == runningArea.size()) {
            Log::Error("triIndex should never be -1");  // only areas that are not numbers get here
            continue;
        }
        Vec2 r{Random::Value(), Random::Value()};
        // The two numbers span a parallelogram, so the far half is folded back onto the triangle:
        // (0.75, 0.5) becomes (0.25, 0.5).
        if (r.x + r.y >= 1) r = Vec2{1, 1} - r;
        samples.push_back((corner(t, 0) + (corner(t, 1) - corner(t, 0)) * r.x + (corner(t, 2) - corner(t, 0)) * r.y) *
                          world.planetSize);
    }
    return samples;
}

// In order, drops each sample that has another remaining one too near. A grid keeps the search to its neighbourhood.
std::vector<Vec3> Thin(const std::vector<Vec3>& samples) {
    const auto cellOf = [](Vec3 p) {
        return std::array{FloorToInt(p.x / SpawnSpacing), FloorToInt(p.y / SpawnSpacing),
                          FloorToInt(p.z / SpawnSpacing)};
    };
    // Holds pointers into samples, which must not change while this is in use.
    std::map<std::array<int, 3>, std::vector<const Vec3*>> remaining;
    for (const Vec3& sample : samples) remaining[cellOf(sample)].push_back(&sample);

    std::vector<Vec3> kept;
    for (const Vec3& sample : samples) {
        const auto [x, y, z] = cellOf(sample);
        const auto tooNear = [&sample](const Vec3* other) {
            // Compares addresses, not places, so of two samples at the same spot one is still
            // dropped.
            return other != &sample && Distance(*other, sample) < SpawnSpacing;
        };
        bool crowded = false;
        // Reads i as three base-3 digits, each less one, to visit the 27 cells around the sample;
        // 14 gives the offset (1, 0, 0). A cell is as wide as the spacing, so nothing too near can
        // lie further out.
        for (int i = 0; i < 27 && !crowded; ++i)
            crowded = std::ranges::any_of(remaining[{x + i % 3 - 1, y + i / 3 % 3 - 1, z + i / 9 - 1}], tooNear);
        if (crowded) {
            // A dropped sample must no longer crowd the later ones. Of three in a row at 0, 3 and
            // 6, the first two go and the last stays; without this line it would go too.
            std::erase(remaining[{x, y, z}], &sample);
        } else {
            kept.push_back(sample);
        }
    }
    return kept;
}

PointList SpawnPoints(const World& world) {
    SceneObject& planet = SceneObject::Create("planet");
    planet.SetLocalScale(world.planetSize);
    planet.Add<MeshCollider>(world.planetMesh);
    PointList points;
    for (const Vec3 sample : Thin(Scatter(world))) {
        const Vec3 up = sample.Normalized();
        // The ray starts one unit above the sample and goes towards the centre. It is cast for the
        // normal, texture coordinate and triangle, which a sample lacks; a sample whose ray misses
        // is left out.
        if (const RaycastHit hit = Physics::Raycast(sample + up, -up, 2000))
            points.push_back(std::make_shared<Point>(hit.point, hit.normal, hit.uv, hit.triangleIndex));
    }
    planet.Destroy();
    const int count = static_cast<int>(points.size());
    // Shuffles by swapping each place with itself or a later one, which relies on Random::Int
    // leaving out its upper bound.
    for (int i = 0; i < count; ++i) std::swap(points[i], points[Random::Int(i, count)]);
    Log::Info("count ECSSpawnPoints = {}", count);
    return points;
}

World::PlanetPointsSaved Author(const World& world) {
    const Mesh& mesh = *world.planetMesh;
    World::PlanetPointsSaved data;
    data.grid.resize(static_cast<std::size_t>(world.gridSize) * world.gridSize);
    const auto add = [&](int vertex, Vec2 uv, int triangleIndex) {
        auto point = std::make_shared<Point>(mesh.Vertices()[vertex] * world.planetSize, mesh.Normals()[vertex], uv,
                                             triangleIndex);
        // The list and the grid cell share one point object.
        data.PlanetPoints.push_back(point);
        data.grid[world.GetCellIdFromCoordinate(world.GetCellFromUVCoordinate(uv))].points.push_back(point);
        return point;
    };
    for (int i = 0; i < mesh.VertexCount(); ++i) add(i, mesh.Uvs()[i], -1);

    // The first vertex with the highest v, and below it the one with the lowest. Each serves two
    // corners, which take its position but get exact texture coordinates of their own.
    const auto north = static_cast<int>(std::ranges::max_element(mesh.Uvs(), {}, &Vec2::y) - mesh.Uvs().begin());
    const auto south = static_cast<int>(std::ranges::min_element(mesh.Uvs(), {}, &Vec2::y) - mesh.Uvs().begin());
    data.Boundary = {add(north, {0, 1}, CornerMark), add(north, {1, 1}, CornerMark), add(south, {0, 0}, CornerMark),
                     add(south, {1, 0}, CornerMark)};
    // The corners were added left to right in both rows. The swap makes Boundary run round the
    // edge: (0, 1), (1, 1), (1, 0), (0, 0). PlanetPoints keeps the order of adding.
    std::swap(data.Boundary[2], data.Boundary[3]);
    data.ECSSpawnPoints = SpawnPoints(world);
    return data;
}

}  // namespace

bool Planet::SaveData(const std::string& assetFolder) {
    // Stops at the first world that fails; the files of the worlds before it are already written.
    return std::ranges::all_of(Worlds(), [&assetFolder](const World* world) {
        if (!world->planetMesh) {
            Log::Error("NO mainPlanetMesh TO THIS PLANET");
            return false;
        }
        const std::string text = Author(*world).ToJson().Dump();
        Log::Info("Save");
        const std::filesystem::path path = std::filesystem::path(assetFolder) / world->DataAssetName();
        std::filesystem::create_directories(path.parent_path());
        return Files::WriteSafely(path, text);
    });
}

}  // namespace frelm
