#pragma once

#include <memory>
#include <vector>

#include "geometry/Point.h"

namespace frelm {

// What a vertex takes along from its point.
struct VertexPoint {
    Vec3 worldPosition3D;
    Vec2 worldPosition2D;
    Vec3 worldNormal;
};

using VertexList = std::vector<VertexPoint>;

// Logs and throws for a null point.
VertexList VectorToVertex(const PointList& points);

enum class Side { Front, Back, Double };  // Front is clockwise in the flat world

// Plain copies, so that a worker can have them.
struct Triangulation2DParameters {
    std::shared_ptr<const VertexList> Points;  // free ones
    VertexList Boundary;                       // without one, the convex hull
    std::vector<VertexList> Holes;
    bool Delaunay = false;  // conforming, not merely constrained
    frelm::Side Side = frelm::Side::Front;
};

struct Geometry {
    VertexList Vertices;  // every free point, used or not; then the contours' and any new ones
    std::vector<int> Indices;
};

// The triangulator's working state, which a pool lends to one triangulation at a time. What is inside is known to one
// source alone.
class TriangulatorMesh;
using TriangulatorMeshPtr = std::shared_ptr<TriangulatorMesh>;

TriangulatorMeshPtr NewTriangulatorMesh();
// Forgets the last triangulation, so that the next one on this mesh goes as on a new one.
void ResetTriangulatorMesh(TriangulatorMesh& mesh);

// Triangulates what lies inside the contours, by the even-odd rule. They may repeat points, touch and cross themselves,
// and run through free points, where their edges are split. A vertex made where edges cross is interpolated.
// The mesh must be new or reset, and holds this triangulation until it is reset.
Geometry Triangulate2D(const Triangulation2DParameters& parameters, TriangulatorMesh& mesh);
// On a mesh of its own.
Geometry Triangulate2D(const Triangulation2DParameters& parameters);

}  // namespace frelm
