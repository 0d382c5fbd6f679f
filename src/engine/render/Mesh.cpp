/*
 * Builds meshes as parallel arrays, one entry a vertex, with three indices a triangle and a box
 * that grows with them. Additions end in AddVertex and AddTriangle, which leave the revision
 * alone, while Truncate raises it, also for Set and Clear. A vertex must be there before a
 * triangle names it, since its position is read at once.
 */
#include "engine/render/Mesh.h"

namespace frelm {

int Mesh::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
    _vertices.push_back(position);
    _normals.push_back(normal);
    _uvs.push_back(uv);
    _colors.push_back(color);
    return VertexCount() - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
    if (_triangles.empty()) _bounds = {_vertices[a], _vertices[a]};
    for (const int corner : {a, b, c}) {
        _triangles.push_back(corner);
        _bounds.Enclose(_vertices[corner]);
    }
}

void Mesh::AddFace(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) {
    const int first = VertexCount();
    for (const Vec3 corner : {a, b, c}) AddVertex(corner, normal);
    AddTriangle(first, first + 1, first + 2);
}

void Mesh::AddMesh(const Mesh& other, Vec3 position, Quat rotation, Vec3 scale, Color color) {
    const int first = VertexCount();
    // The inverse scale keeps normals upright on a stretched surface: {2, 1, 1} halves their x. No
    // part of the scale may be zero.
    const Vec3 normalScale{1 / scale.x, 1 / scale.y, 1 / scale.z};
    for (int i = 0; i < other.VertexCount(); ++i) {
        AddVertex(position + rotation * Scale(other._vertices[i], scale),
                  rotation * Scale(other._normals[i], normalScale).Normalized(), other._uvs[i],
                  other._colors[i] * color);
    }
    const auto& corners = other._triangles;
    for (std::size_t i = 0; i < corners.size(); i += 3)
        AddTriangle(first + corners[i], first + corners[i + 1], first + corners[i + 2]);
}

void Mesh::Set(const std::vector<Vec3>& vertices, const std::vector<Vec3>& normals, const std::vector<int>& triangles) {
    Clear();
    _vertices = vertices;
    _normals = normals;
    _normals.resize(vertices.size());
    _uvs.resize(vertices.size());
    _colors.resize(vertices.size());
    // One or two indices left over at the end are ignored: seven make two triangles.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
        AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

void Mesh::Truncate(std::size_t vertices, std::size_t indices) {
    _vertices.resize(vertices);
    _normals.resize(vertices);
    _uvs.resize(vertices);
    _colors.resize(vertices);
    _triangles.resize(indices);
    // While triangles remain the box keeps its size, which may be more than they need but still
    // encloses them.
    if (indices == 0) _bounds = {};
    ++_revision;
}

}  // namespace frelm
