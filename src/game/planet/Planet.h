#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "geometry/Point.h"

namespace frelm {

// A main world and its satellites, as authored in the asset planets.json.
struct Planet {
    struct GridElement {
        PointList points;
    };

    struct PlanetObject {
        // What the authoring tool works out for a world, and the game loads when it is selected.
        struct PlanetPointsSaved {
            PointList PlanetPoints;  // the mesh's vertices, then the four corners
            std::vector<GridElement> grid;
            PointList Boundary;
            PointList ECSSpawnPoints;

            Json ToJson() const;
            static PlanetPointsSaved FromJson(const JsonReader& json);
        };

        std::string planetName;  // the key of its files
        std::string publicPlanetName;
        float minimapRatio = 1;
        MeshPtr planetMesh;  // one unit across: a grid of columns by rows in uv
        int columns = 0;
        int rows = 0;
        // The shell that a territory of the whole world makes.
        std::vector<Vec3> vertices100Percent;
        std::vector<Vec3> normals100Percent;
        std::vector<int> triangles100Percent;
        float planetSize = 100;
        float PlanetSurface = 0;  // of that shell; what every score is a share of
        int gridSize = 10;
        float width = 0;
        float height = 0;  // of the seam
        Vec3 borderPosition;
        Vec3 borderNormal;
        std::optional<PlanetPointsSaved> Data;

        std::string DataAssetName() const { return "PlanetDatas/" + planetName + ".txt"; }
        // Throws a DataError when the point data is missing, no plain file, or not whole from { to }. What lies between
        // is checked by Load, which reads it all.
        void CheckData() const;
        // Logs an error, and leaves Data as it was, when the file is missing. Throws a DataError when it is damaged.
        void Load();
        void UnLoad() { Data.reset(); }

        Vec2 GetCellFromUVCoordinate(Vec2 uv) const;
        int GetCellIdFromCoordinate(Vec2 cell) const {
            return static_cast<int>(cell.x) + gridSize * static_cast<int>(cell.y);
        }
        PointList GetPointsInCell(Vec2 cell) const { return Data->grid[GetCellIdFromCoordinate(cell)].points; }
        static float OptimizedDistance(Vec2 a, Vec2 b) { return (a - b).SqrLength(); }
        // The nearest stored point, never across the seam, or null. Copy it before changing it.
        PointPtr GetPointAtUVCoordinate(Vec2 uv, bool extendToNeighbourCells = false) const;
        // A new point on the mesh, with exactly that texture coordinate.
        PointPtr SampleSurface(Vec2 uv) const;
    };

    PlanetObject MainPlanetObject;
    std::vector<PlanetObject> SatelliteObject;
    std::string UnlockSkin;  // the id of the skin that its last satellite gives; may be empty

    std::vector<PlanetObject*> Worlds();
    // The authoring tool: writes each world's point data below the folder. False when a file could not be written.
    bool SaveData(const std::string& assetFolder);

    static std::vector<Planet> LoadAll();
};

namespace MeshArea {

float GetMeshArea(const std::vector<Vec3>& vertices, const std::vector<int>& triangles);
float GetMeshArea(std::vector<Vec3> vertices, const std::vector<Vec3>& normals, const std::vector<int>& triangles,
                  float displacement);

}  // namespace MeshArea
}  // namespace frelm
