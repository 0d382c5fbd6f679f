#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quat.h"

namespace frelm {

// Triangles as plain data; clockwise ones face the viewer. When a mesh has only grown since it was last drawn, only the
// new part is uploaded.
class Mesh {
public:
    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<int>& Triangles() const { return _triangles; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    // Round the vertices that triangles use.
    const Bounds& GetBounds() const { return _bounds; }

    int AddVertex(Vec3 position, Vec3 normal, Vec2 uv = {}, Color color = {});
    void AddTriangle(int a, int b, int c);
    // With three vertices of its own.
    void AddFace(Vec3 a, Vec3 b, Vec3 c, Vec3 normal);
    void AddMesh(const Mesh& other, Vec3 position, Quat rotation, Vec3 scale, Color color);
    void Set(const std::vector<Vec3>& vertices, const std::vector<Vec3>& normals, const std::vector<int>& triangles);
    // Keeps the first vertices and indices.
    void Truncate(std::size_t vertices, std::size_t indices);
    void Clear() { Truncate(0, 0); }

    // Changes with every edit that is not an addition.
    std::uint32_t Revision() const { return _revision; }
    mutable std::shared_ptr<void> uploaded;  // the renderer's

private:
    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<int> _triangles;
    Bounds _bounds;
    std::uint32_t _revision = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace frelm
