/*
 * Turns the planet list into worlds with generated sphere meshes, and answers questions about
 * places on them. LoadAll checks the numbers of each world, builds its mesh and measures it once.
 * The far larger point data comes separately: Load fills Data from the world's own file, and
 * CheckData looks only at that file's two ends. GetPointAtUVCoordinate searches the stored points
 * and so gives null until Data is there, while SampleSurface works from the mesh alone.
 */
#include "game/planet/Planet.h"

#include <algorithm>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/render/Primitives.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace frelm {
namespace {

using World = Planet::PlanetObject;

// In world units: it is added after the vertices are scaled, so it lifts a large and a small world
// by the same amount.
constexpr float ShellHeight = 0.8f;

// Appends to the vertex list and adds to the height, so it must run just once on a fresh world.
void Measure(World& world) {
    const Mesh& mesh = *world.planetMesh;
    for (int i = 0; i < mesh.VertexCount(); ++i)
        world.vertices100Percent.push_back(mesh.Vertices()[i] * world.planetSize + mesh.Normals()[i] * ShellHeight);
    world.normals100Percent = mesh.Normals();
    world.triangles100Percent = mesh.Triangles();
    world.PlanetSurface = MeshArea::GetMeshArea(world.vertices100Percent, world.triangles100Percent);

    // The first vertex of a row. A row holds one vertex more than there are columns, because both
    // sides of the seam have their own: with 4 columns, row 2 begins at vertex 10.
    const auto onSeam = [&](int row) {
        return mesh.Vertices()[static_cast<std::size_t>(row) * (world.columns + 1)] * world.planetSize;
    };
    for (int row = 0; row < world.rows; ++row) world.height += Distance(onSeam(row), onSeam(row + 1));
    world.width = 10;
    world.borderPosition = (onSeam(0) + onSeam(world.rows)) / 2;
}

World ReadWorld(const JsonReader& json, std::string name) {
    World world{.planetName = std::move(name)};
    json.Read("publicPlanetName", world.publicPlanetName);
    json.Read("columns", world.columns);
    json.Read("rows", world.rows);
    json.Read("planetSize", world.planetSize);
    json.Read("gridSize", world.gridSize);
    json.Read("borderNormal", world.borderNormal);
    world.minimapRatio = json.Or("minimapRatio", world.minimapRatio);
    // Beyond these the sphere would take more memory than a device has, or would be no sphere.
    constexpr int MostColumns = 1024;
    if (world.columns < 3 || world.columns > MostColumns) json["columns"].Fail("is not from 3 to 1024");
    if (world.rows < 2 || world.rows > MostColumns) json["rows"].Fail("is not from 2 to 1024");
    // This and the next check are written as a negation so that a value that is not a number fails
    // as well.
    if (!(world.planetSize > 0)) json["planetSize"].Fail("is not above 0");
    if (!(world.minimapRatio > 0)) json["minimapRatio"].Fail("is not above 0");
    if (world.borderNormal.Length() == 0) json["borderNormal"].Fail("has no direction");
    // With no more cells than quads along a side, each cell spans at least one line of mesh
    // vertices and does not stay empty.
    if (world.gridSize < 1 || world.gridSize > std::min(world.columns, world.rows))
        json["gridSize"].Fail("does not fit the mesh");
    // Comes after the checks, since the counts decide how much memory the mesh takes.
    world.planetMesh = std::make_shared<Mesh>(Primitives::Sphere(world.columns, world.rows));
    Measure(world);
    return world;
}

}  // namespace

std::vector<Planet> Planet::LoadAll() {
    std::vector<Planet> planets;
    Resources::Load("planets.json", [&planets](const JsonReader& file) {
        for (const JsonReader& entry : file.Items()) {
            const auto name = entry["mesh"].As<std::string>();
            // The name becomes part of a path in DataAssetName, and the satellites' names are
            // built from it.
            if (!Files::IsPlainName(name) || name == "temp") entry["mesh"].Fail("cannot name a file");
            Planet& planet = planets.emplace_back(
                Planet{ReadWorld(entry["main"], name), {}, entry.Or<std::string>("UnlockSkin", "")});
            for (const JsonReader& satellite : entry["satellites"].Items()) {
                // The number is the count of satellites read so far, so a planet named rock gets
                // rock_sat_0, then rock_sat_1. Changing their order in the asset therefore pairs
                // them with each other's data files.
                planet.SatelliteObject.push_back(
                    ReadWorld(satellite, fmt::format("{}_sat_{}", name, planet.SatelliteObject.size())));
            }
        }
        if (planets.empty()) file.Fail("lists no planet");
    });
    return planets;
}

// The main world comes first. The pointers lead into this planet and go stale when it is moved or
// its satellite list grows.
std::vector<World*> Planet::Worlds() {
    std::vector<World*> worlds{&MainPlanetObject};
    for (World& satellite : SatelliteObject) worlds.push_back(&satellite);
    return worlds;
}

Json World::PlanetPointsSaved::ToJson() const {
    Json cells = Json::Array{};
    // The namespace has to be spelled out, because the member function of the same name hides the
    // free one.
    for (const GridElement& cell : grid) cells.Append(Json::Object{{"points", frelm::ToJson(cell.points)}});
    return Json::Object{{"PlanetPoints", frelm::ToJson(PlanetPoints)},
                        {"grid", cells},
                        {"Boundary", frelm::ToJson(Boundary)},
                        {"ECSSpawnPoints", frelm::ToJson(ECSSpawnPoints)}};
}

// The keys must stay the same as those in ToJson, which writes the files that are read here.
World::PlanetPointsSaved World::PlanetPointsSaved::FromJson(const JsonReader& json) {
    PlanetPointsSaved data{PointsFromJson(json["PlanetPoints"]),
                           {},
                           PointsFromJson(json["Boundary"]),
                           PointsFromJson(json["ECSSpawnPoints"])};
    for (const JsonReader& cell : json["grid"].Items()) data.grid.push_back({PointsFromJson(cell["points"])});
    return data;
}

// Points that lie off the texture or far from the surface would be found by no lookup, or send a zone into space.
void CheckPoints(const JsonReader& list, const PointList& points, float planetSize) {
    const std::vector<JsonReader> items = list.Items();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 uv = points[i]->uvcoordinate;
        if (!(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)) items[i]["uvcoordinate"].Fail("lies off the texture");
        // For a planetSize of 100, a point may lie up to 200 from the centre.
        if (!(points[i]->worldPosition3D.Length() <= 2 * planetSize))
            items[i]["worldPosition3D"].Fail("lies far off the planet");
    }
}

void World::CheckData() const {
    // A file that was cut short or emptied ends early; looking at its ends costs nothing, where reading it would cost
    // a tenth of a second.
    static constexpr std::size_t Step = 64;
    static constexpr std::string_view Blanks = " \t\r\n";
    const Files::PlainFile file = Resources::Open(DataAssetName());
    const std::size_t size = file.Size();
    // The first and the last byte that is not blank, a step at a time from each end; blank when there is none. The
    // bytes as far as the size that the folder gave must all be there.
    bool whole = true;
    const auto bytes = [&](std::size_t from, std::size_t to) {
        std::string text = file.Read(from, to);
        whole = whole && text.size() == to - from;
        return text;
    };
    char first = ' ';
    // An empty file skips both loops, leaves both characters blank and so fails the test at the
    // end.
    for (std::size_t at = 0; at < size && whole && first == ' '; at += Step) {
        const std::string text = bytes(at, std::min(at + Step, size));
        if (const std::size_t found = text.find_first_not_of(Blanks); found != std::string::npos) first = text[found];
    }
    char last = ' ';
    // Walks backwards, with the last step cut to what is left. For 150 bytes it reads 86 to 150,
    // then 22 to 86, then 0 to 22, and stops at the first piece that holds something.
    for (std::size_t at = size; at > 0 && whole && last == ' '; at -= std::min(at, Step)) {
        const std::string text = bytes(at - std::min(at, Step), at);
        if (const std::size_t found = text.find_last_not_of(Blanks); found != std::string::npos) last = text[found];
    }
    if (!whole || first != '{' || last != '}')
        throw DataError(fmt::format("{}: is not a whole document, from {{ to }}", DataAssetName()));
}

void World::Load() {
    const bool found = Resources::LoadIfThere(DataAssetName(), [this](const JsonReader& file) {
        // GetPointAtUVCoordinate indexes the grid without a bounds check and relies on this count:
        // a gridSize of 10 needs exactly 100 cells.
        if (std::ssize(file["grid"].Items()) != std::ptrdiff_t{gridSize} * gridSize)
            file["grid"].Fail("has another size than the world's");
        // Read into a local and moved into Data only after the last check, so a damaged file never
        // replaces good data.
        PlanetPointsSaved data = PlanetPointsSaved::FromJson(file);
        if (data.PlanetPoints.empty()) file["PlanetPoints"].Fail("is empty");
        if (data.Boundary.size() != 4) file["Boundary"].Fail("is not the four corners");
        CheckPoints(file["PlanetPoints"], data.PlanetPoints, planetSize);
        CheckPoints(file["Boundary"], data.Boundary, planetSize);
        CheckPoints(file["ECSSpawnPoints"], data.ECSSpawnPoints, planetSize);
        for (std::size_t cell = 0; cell < data.grid.size(); ++cell)
            CheckPoints(file["grid"].Items()[cell]["points"], data.grid[cell].points, planetSize);
        Data = std::move(data);
    });
    if (!found) Log::Error("MISSING DATA File for {}", planetName);
}

Vec2 World::GetCellFromUVCoordinate(Vec2 uv) const {
    const auto size = static_cast<float>(gridSize);
    // With a gridSize of 10, 0.37 gives cell 3. Exactly 1 would give 10 and is held at 9, the last
    // cell; zero, negatives and values that are not numbers give 0.
    const auto cell = [size](float t) { return t > 0 ? std::min(std::floor(t * size), size - 1) : 0; };
    return {cell(uv.x), cell(uv.y)};
}

PointPtr World::GetPointAtUVCoordinate(Vec2 uv, bool extendToNeighbourCells) const {
    // The cell of the point itself must stay first, because a search without neighbours stops
    // after one round. Such a search can miss the true nearest: in a grid of 10, from u 0.39 it
    // does not see a point at 0.401.
    constexpr Vec2 Offsets[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    if (!Data) return nullptr;
    const Rect cells{{0, 0}, Vec2{1, 1} * static_cast<float>(gridSize - 1)};
    const PointPtr* nearest = nullptr;
    float shortest = INFINITY;
    for (const Vec2 offset : Offsets) {
        const Vec2 cell = GetCellFromUVCoordinate(uv) + offset;
        // Cells beyond the edge are skipped, not wrapped round, which keeps the search on its own
        // side of the seam.
        if (!cells.Contains(cell)) continue;
        for (const PointPtr& point : Data->grid[GetCellIdFromCoordinate(cell)].points) {
            // Squared distances are enough for comparing. On a tie the point found first stays.
            if (const float distance = OptimizedDistance(point->uvcoordinate, uv); distance < shortest) {
                shortest = distance;
                nearest = &point;
            }
        }
        if (!extendToNeighbourCells) break;
    }
    return nearest ? *nearest : nullptr;
}

PointPtr World::SampleSurface(Vec2 uv) const {
    const Vec2 place{Clamp01(uv.x) * static_cast<float>(columns), Clamp01(uv.y) * static_cast<float>(rows)};
    // A coordinate of 1 would land one past the last quad; it is put in the last one instead, with
    // t at 1.
    const int column = std::min(FloorToInt(place.x), columns - 1);
    const int row = std::min(FloorToInt(place.y), rows - 1);
    const Vec2 t = place - Vec2{static_cast<float>(column), static_cast<float>(row)};
    // The two corners at the quad's lower column. With 4 columns, column 1 of row 2 has low 11 and
    // high 16, and the other two corners are 12 and 17.
    const int low = row * (columns + 1) + column;
    const int high = low + columns + 1;
    // A quad is split from its top left to its bottom right.
    const auto blend = [&](const std::vector<Vec3>& v) {
        // Each half blends its own three corners. For t of (0.25, 0.5) the weights are 0.25 for
        // low, 0.25 for low + 1 and 0.5 for high. For (0.75, 0.5) they are 0.25 for high + 1, 0.25
        // for high and 0.5 for low + 1.
        return t.x + t.y <= 1
                   ? v[low] + (v[low + 1] - v[low]) * t.x + (v[high] - v[low]) * t.y
                   : v[high + 1] + (v[high] - v[high + 1]) * (1 - t.x) + (v[low + 1] - v[high + 1]) * (1 - t.y);
    };
    // A blend of unit normals is shorter than one, hence the normalizing. The position lies on the
    // flat triangle, without the shell's height.
    return std::make_shared<Point>(blend(planetMesh->Vertices()) * planetSize,
                                   blend(planetMesh->Normals()).Normalized(), uv);
}

float MeshArea::GetMeshArea(const std::vector<Vec3>& vertices, const std::vector<int>& triangles) {
    // Summed in double, since adding many small areas to a large float would lose their low
    // digits.
    double area = 0;
    // One or two indices left over at the end are ignored, and an empty list gives 0.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec3 a = vertices[triangles[i]];
        area += Cross(a - vertices[triangles[i + 1]], a - vertices[triangles[i + 2]]).Length() / 2;
    }
    return static_cast<float>(area);
}

// The vertices are taken by value because they are moved here. There must be at least as many
// normals as vertices.
float MeshArea::GetMeshArea(std::vector<Vec3> vertices, const std::vector<Vec3>& normals,
                            const std::vector<int>& triangles, float displacement) {
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] += normals[i] * displacement;
    return GetMeshArea(vertices, triangles);
}

}  // namespace frelm
