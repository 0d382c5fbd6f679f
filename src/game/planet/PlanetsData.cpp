/*
 * Keeps one record per planet name in a map held in the run's state and mirrors it to a JSON file.
 * GetData is the way in: it loads the file or starts a blank record the first time a name is asked
 * for. AddMesh overwrites a record with a new result and hands it to Save, which queues the write.
 * Unlocking is judged in two separate ways: by whether a planet's file exists, and by a counter in
 * the preferences.
 */
#include "game/planet/PlanetsData.h"

#include <algorithm>
#include <map>

#include "engine/scene/Run.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "game/skins/AchievementManager.h"
#include "game/world/CustomPool.h"

namespace frelm::PlanetsData {
namespace {

constexpr const char* planetUnlockedCounter = "PlanetUnlockedCounter";
constexpr const char* lastPlanetSelected = "LastPlanetSelected";

// A std::map keeps its elements in place when others are added, so the references that GetData
// hands out survive later loads.
std::map<std::string, PlanetData>& Datas() {
    return Run::State<std::map<std::string, PlanetData>>();
}

template <class T>
Json ListJson(const std::vector<T>& list) {
    return Json::Array(list.begin(), list.end());
}

// An empty mesh passes every check here, which matters because GeneratePlanetFile writes one into
// each new record.
MeshData ReadMesh(const JsonReader& json) {
    MeshData mesh{json["vertices"].ListOf<Vec3>(), json["normals"].ListOf<Vec3>(), json["triangles"].ListOf<int>()};
    const auto isVertex = [&mesh](int index) { return index >= 0 && index < std::ssize(mesh.vertices); };
    if (mesh.normals.size() != mesh.vertices.size()) json["normals"].Fail("do not match the vertices");
    // Three indices make a triangle, and each must name an existing vertex: with 4 vertices, 0..3
    // are accepted, while an index of 4 or a list of 7 indices is refused.
    if (mesh.triangles.size() % 3 != 0 || !std::ranges::all_of(mesh.triangles, isVertex))
        json["triangles"].Fail("do not fit the vertices");
    return mesh;
}

}  // namespace

Json PlanetData::ToJson() const {
    Json meshes = Json::Array{};
    for (const MeshData& mesh : meshData) {
        meshes.Append(Json::Object{{"vertices", ListJson(mesh.vertices)},
                                   {"normals", ListJson(mesh.normals)},
                                   {"triangles", ListJson(mesh.triangles)}});
    }
    Json zones = Json::Array{};
    for (const FlatZoneData& zone : flatZoneDatas)
        zones.Append(Json::Object{{"flatZonePoints", frelm::ToJson(zone.flatZonePoints)}, {"IsHoley", zone.IsHoley}});
    Json json;
    json["planetName"] = planetName;
    json["publicPlanetName"] = publicPlanetName;
    json["score"] = score;
    json["meshData"] = std::move(meshes);
    json["startPosition"] = startPosition;
    json["flatZoneDatas"] = std::move(zones);
    return json;
}

PlanetData PlanetData::FromJson(const JsonReader& json) {
    PlanetData data;
    json.Read("planetName", data.planetName);
    json.Read("publicPlanetName", data.publicPlanetName);
    json.Read("score", data.score);
    json.Read("startPosition", data.startPosition);
    if (data.score < 0 || data.score > 100) json["score"].Fail("is no percentage");
    if (!Rect{{0, 0}, {1, 1}}.Contains(data.startPosition)) json["startPosition"].Fail("lies off the planet");
    for (const JsonReader& mesh : json["meshData"].Items()) data.meshData.push_back(ReadMesh(mesh));
    for (const JsonReader& zone : json["flatZoneDatas"].Items())
        data.flatZoneDatas.push_back({PointsFromJson(zone["flatZonePoints"]), zone["IsHoley"].As<bool>()});
    return data;
}

const PlanetData& GetData(const std::string& planetName) {
    // Load leaves a record behind whether or not there was a file, so the at() below finds one.
    if (!TestPlanetData(planetName)) Load(planetName);
    return Datas().at(planetName);
}

bool Load(const std::string& planetName, bool force100Percent) {
    // A record already in memory wins: the file is not read again and the result is false. The
    // record is parsed in full before it is added, so a parse that throws leaves no half-filled
    // entry.
    const bool read = !Datas().contains(planetName) && Files::Load(planetName, [&](const JsonReader& file) {
        Datas().emplace(planetName, PlanetData::FromJson(file));
    });
    GeneratePlanetFile(planetName);
    // Changes the score in memory alone; it reaches the file with the next Save of this planet.
    if (force100Percent) Datas().at(planetName).score = 100;
    return read;
}

void Save(const std::string& planetName) {
    const auto found = Datas().find(planetName);
    if (found == Datas().end() || found->second.meshData.empty()) return;
    // The lambda owns a copy of the record, so the map can change while the write is still
    // waiting.
    Files::WriteInBackground(Files::DataPath(planetName), [record = found->second] { return record.ToJson().Dump(); });
}

void GeneratePlanetFile(const std::string& planetName) {
    // try_emplace leaves an existing record untouched, and the file is written just for a new one.
    // The single empty mesh is needed, because Save skips a record whose mesh list is empty.
    if (Datas().try_emplace(planetName, PlanetData{.planetName = planetName, .meshData = {MeshData{}}}).second)
        Save(planetName);
}

// Tells whether the record is in memory, not whether a file exists. It also resets the score of a
// record without meshes to 0.
bool TestPlanetData(const std::string& planetName) {
    const auto found = Datas().find(planetName);
    if (found == Datas().end()) return false;
    if (found->second.meshData.empty()) found->second.score = 0;
    return true;
}

void AddMesh(float score, std::vector<MeshData> meshes, const Territory& zones, Vec2 startPosition,
             const std::string& planetName) {
    // Called for its effect: it makes sure that the record exists. Its result is const, so the
    // record is looked up again for writing.
    GetData(planetName);
    PlanetData& data = Datas().at(planetName);
    // Turns the share into a percentage: 0.425 becomes 42.5, and 1.2 is held at 100.
    data.score = Clamp(score * 100, 0, 100);
    data.meshData = std::move(meshes);
    data.startPosition = startPosition;
    data.flatZoneDatas.clear();
    for (const ZoneShape& zone : zones) {
        PointList& copies = data.flatZoneDatas.emplace_back(FlatZoneData{.IsHoley = zone.isHoley}).flatZonePoints;
        // Each point is duplicated, so that later changes to the territory's own points do not
        // reach the stored result.
        for (const PointPtr& point : zone.points) copies.push_back(std::make_shared<Point>(*point));
    }
    Save(planetName);
}

std::vector<MeshPtr> GetMeshes(const std::string& planetName) {
    std::vector<MeshPtr> meshes;
    // A planet that has not been loaded gives an empty list; nothing is read from disk here.
    if (!TestPlanetData(planetName)) return meshes;
    for (const MeshData& data : GetData(planetName).meshData)
        meshes.emplace_back(CustomPool::Instance->GetMesh())->Set(data.vertices, data.normals, data.triangles);
    return meshes;
}

std::vector<PointList> GetPointsZones(const std::string& planetName) {
    std::vector<PointList> zones;
    if (!TestPlanetData(planetName)) return zones;
    // Copies the lists but not the points in them: the caller shares those with the record and
    // would alter it by moving one.
    for (const FlatZoneData& zone : GetData(planetName).flatZoneDatas) zones.push_back(zone.flatZonePoints);
    return zones;
}

bool IsHoley(int zone, const std::string& planetName) {
    if (!TestPlanetData(planetName)) return false;
    const auto& zones = GetData(planetName).flatZoneDatas;
    // The range check comes first, so an index outside the list answers false instead of reading
    // past it.
    return zone >= 0 && zone < std::ssize(zones) && zones[zone].IsHoley;
}

bool IsPlanetUnlocked(const std::string& planetName) {
    // A write that is still queued may not have made its file yet, so the answer has to wait for
    // it.
    Files::WaitForBackground();
    return Files::Exists(Files::DataPath(planetName));
}

void UnlockPlanet() {
    // The counter goes up before the event, because UnlockXPlanets reads it while the listeners
    // check themselves.
    Preferences::AddInt(planetUnlockedCounter, 1);
    if (AchievementManager::Instance) AchievementManager::Instance->SetPersistentData(AchievementKeys::UnlockPlanet, 1);
}

int GetTotalPlanetUnlocked() {
    return Preferences::GetInt(planetUnlockedCounter);
}
void SetPlanetSelected(const std::string& planetName) {
    Preferences::SetString(lastPlanetSelected, planetName);
}
std::string GetLastPlanetSelected() {
    return Preferences::GetString(lastPlanetSelected);
}

}  // namespace frelm::PlanetsData
