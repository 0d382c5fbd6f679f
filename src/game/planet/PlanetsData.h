#pragma once

#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "geometry/Outline.h"

namespace frelm {

struct MeshData {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<int> triangles;
};

struct FlatZoneData {
    PointList flatZonePoints;
    bool IsHoley = false;
};

// The player's best result on each world, in a file named after it, and which planets are unlocked.
namespace PlanetsData {

struct PlanetData {
    std::string planetName;
    std::string publicPlanetName;
    float score = 0;  // 0..100
    std::vector<MeshData> meshData;
    Vec2 startPosition;  // a texture coordinate
    std::vector<FlatZoneData> flatZoneDatas;

    Json ToJson() const;
    // Throws DataError for numbers or indices that make no sense.
    static PlanetData FromJson(const JsonReader& json);
};

// Reads the world's record, or starts one. It stays where it is for the rest of the run.
const PlanetData& GetData(const std::string& planetName);
// True only when a file was read.
bool Load(const std::string& planetName, bool force100Percent = false);
// Writes in the background, trying again at the next chance what could not be written. A record without meshes is
// never written.
void Save(const std::string& planetName);
void GeneratePlanetFile(const std::string& planetName);
bool TestPlanetData(const std::string& planetName);

// Replaces the best result with a copy of this one. `score` is a share, 0..1.
void AddMesh(float score, std::vector<MeshData> meshes, const Territory& zones, Vec2 startPosition,
             const std::string& planetName);
// Borrowed from the pool.
std::vector<MeshPtr> GetMeshes(const std::string& planetName);
std::vector<PointList> GetPointsZones(const std::string& planetName);
bool IsHoley(int zone, const std::string& planetName);

bool IsPlanetUnlocked(const std::string& planetName);
void UnlockPlanet();
int GetTotalPlanetUnlocked();
void SetPlanetSelected(const std::string& planetName);
std::string GetLastPlanetSelected();

}  // namespace PlanetsData
}  // namespace frelm
