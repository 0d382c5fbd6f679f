// The only file that uses CGAL.

#include "geometry/Triangulation.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_plus_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Triangulation_conformer_2.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include "engine/platform/Log.h"

namespace frelm {
namespace {

// The id is an index into _result.Vertices. It stays -1 on a vertex that CGAL makes itself, where
// constraints cross or an edge is split, until InterpolateNewVertices gives it one.
struct VertexInfo {
    int id = -1;
};

// Both flags belong to the flood in MarkInside: reached keeps a face from being queued twice,
// inside is what Emit filters by.
struct FaceInfo {
    bool reached = false;
    bool inside = false;
};

using Kernel = CGAL::Exact_predicates_exact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, Kernel>;
using FaceBase =
    CGAL::Constrained_triangulation_face_base_2<Kernel, CGAL::Triangulation_face_base_with_info_2<FaceInfo, Kernel>>;
using Structure = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using Triangulation = CGAL::Constrained_triangulation_plus_2<
    CGAL::Constrained_Delaunay_triangulation_2<Kernel, Structure, CGAL::Exact_intersections_tag>>;

}  // namespace

// Holds one triangulation from insertion to index list. Ids tie the CGAL vertices to
// _result.Vertices, so entries there may be appended but not moved or removed while a run lasts.
class TriangulatorMesh {
public:
    // The order matters. Conform adds vertices and replaces faces, so it comes before ids are
    // completed and faces are marked, and Emit needs both. The result is moved out, which is one
    // reason the mesh needs a Reset before its next run.
    Geometry Run(const Triangulation2DParameters& parameters) {
        const bool bounded = parameters.Boundary.size() >= 3;
        if (parameters.Points) _result.Vertices = *parameters.Points;
        // This exit drops the free points too, while the one for a flat mesh below keeps the
        // vertices and only has no indices.
        if (!bounded && _result.Vertices.size() < 3) return {};

        // Free points outside the boundary's box are in no triangle, and inserting them is most of the work.
        Rect box{{-INFINITY, -INFINITY}, {INFINITY, INFINITY}};
        // Swapping the infinite corners turns the box inside out, so that enclosing the boundary's
        // points shrinks it to them. Without a boundary it stays infinite and lets every free
        // point in.
        if (bounded) std::swap(box.min, box.max);
        for (const VertexPoint& vertex : parameters.Boundary) box.Enclose(vertex.worldPosition2D);
        // Counted before contours append their own vertices. A skipped point keeps its place in
        // Vertices, so an id still equals the index in Points.
        const int freeCount = static_cast<int>(_result.Vertices.size());
        for (int id = 0; id < freeCount; ++id) {
            if (box.Contains(_result.Vertices[id].worldPosition2D)) Insert(id);
        }
        if (bounded) AddContour(parameters.Boundary);
        for (const VertexList& hole : parameters.Holes) AddContour(hole);
        // Below two dimensions all inserted points lie on one line or coincide, and there is no
        // triangle to mark or emit.
        if (_mesh.dimension() < 2) return std::move(_result);

        if (parameters.Delaunay) Conform();
        InterpolateNewVertices();
        MarkInside(bounded);
        Emit(parameters.Side);
        return std::move(_result);
    }

    // The hint must go together with the mesh, since it refers to a vertex that clear() destroys.
    void Reset() {
        _mesh.clear();
        _last = {};
        _result = {};
    }

private:
    Triangulation::Vertex_handle Insert(int id) {
        const Vec2 at = _result.Vertices[id].worldPosition2D;
        // The search for the point's triangle starts at the vertex inserted last, which is short
        // when successive points lie close together.
        _last =
            _mesh.insert({double{at.x}, double{at.y}}, _last == nullptr ? Triangulation::Face_handle() : _last->face());
        // Inserting at an occupied position returns the vertex already there, and the first id
        // wins. A corner on top of free point 4 is stored in Vertices, but triangles go on using
        // 4.
        if (_last->info().id < 0) _last->info().id = id;
        return _last;
    }

    void AddContour(const VertexList& contour) {
        std::vector<Triangulation::Vertex_handle> corners;
        for (const VertexPoint& vertex : contour) {
            _result.Vertices.push_back(vertex);
            corners.push_back(Insert(static_cast<int>(_result.Vertices.size()) - 1));
        }
        // Starting with the last corner as previous closes the contour: four corners give the
        // edges 3-0, 0-1, 1-2 and 2-3.
        for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
            // Repeated neighbouring points share one vertex, and a constraint needs two different
            // ends.
            if (corners[previous] != corners[i]) _mesh.insert_constraint(corners[previous], corners[i]);
        }
    }

    // Bounded, as contours that nearly touch can keep it splitting for ever.
    void Conform() {
        CGAL::Triangulation_conformer_2<Triangulation> conformer(_mesh);
        conformer.init_Delaunay();
        // The limit is fixed before any splitting: 100 vertices allow at most 400 steps. If it
        // runs out, the mesh is still a valid constrained triangulation, with some edges not yet
        // conforming.
        for (std::size_t steps = 4 * _mesh.number_of_vertices();
             steps > 0 && conformer.try_one_step_conforming_Delaunay(); --steps)
            continue;
    }

    // A new vertex lies on a contour's edge, whose ends are known.
    void InterpolateNewVertices() {
        for (const auto constraint : _mesh.constraints()) {
            const auto along = _mesh.vertices_in_constraint(constraint);
            auto last = along.end();
            --last;  // std::prev takes it for a forward iterator
            // Both ends are copies, because the push_back below may reallocate Vertices. They have
            // ids, as AddContour inserted them as corners.
            const VertexPoint from = _result.Vertices[(*along.begin())->info().id];
            const VertexPoint to = _result.Vertices[(*last)->info().id];
            for (const auto vertex : along) {
                // Free points and corners on the edge keep their own values. A crossing lies on
                // two constraints, and the first one visited decides its height and normal.
                if (vertex->info().id >= 0) continue;
                const Vec2 at{static_cast<float>(CGAL::to_double(vertex->point().x())),
                              static_cast<float>(CGAL::to_double(vertex->point().y()))};
                // The share is measured in the flat world: on an edge from (0, 0) to (4, 0), a
                // vertex at (1, 0) gets t = 0.25 and so a quarter of the way in 3D.
                const float t = Distance(from.worldPosition2D, at) / Distance(from.worldPosition2D, to.worldPosition2D);
                vertex->info().id = static_cast<int>(_result.Vertices.size());
                _result.Vertices.push_back({Lerp(from.worldPosition3D, to.worldPosition3D, t), at,
                                            Lerp(from.worldNormal, to.worldNormal, t).Normalized()});
            }
        }
    }

    // An edge that a contour runs along twice, as on a bridge, parts nothing.
    void MarkInside(bool bounded) {
        std::vector<Triangulation::Face_handle> open{_mesh.infinite_face()};
        // The flood starts outside everything. With a boundary that is not inside; without one it
        // is, so the whole hull is filled and the holes cut out of it.
        open.back()->info() = {true, !bounded};
        while (!open.empty()) {
            const auto face = open.back();
            open.pop_back();
            for (int i = 0; i < 3; ++i) {
                const auto next = face->neighbor(i);
                if (next->info().reached) continue;
                // Edge i lies opposite corner i, between the other two. The number of contour
                // edges over it counts: one parts its sides, while the two of a bridge cancel out.
                const bool parts = face->is_constrained(i) &&
                                   _mesh.number_of_enclosing_constraints(face->vertex(Triangulation::cw(i)),
                                                                         face->vertex(Triangulation::ccw(i))) %
                                           2 ==
                                       1;
                // Crossing a parting edge flips the state: outside, then inside past the boundary,
                // then outside again within a hole.
                next->info() = {true, face->info().inside != parts};
                open.push_back(next);
            }
        }
    }

    void Emit(Side side) {
        auto& indices = _result.Indices;
        for (const auto face : _mesh.finite_face_handles()) {
            if (!face->info().inside) continue;
            // CGAL keeps the corners of a face anticlockwise. The order 1, 2, 0 preserves that for
            // the back, and 0, 2, 1 turns it clockwise for the front.
            for (const int corner : side == Side::Back ? std::array{1, 2, 0} : std::array{0, 2, 1})
                indices.push_back(face->vertex(corner)->info().id);
        }
        if (side != Side::Double) return;
        const std::vector<int> front = indices;
        // Reading the list backwards reverses each triangle's winding: 0, 2, 1 becomes 1, 2, 0.
        // The copy is needed because a vector cannot insert a range of its own elements.
        indices.insert(indices.end(), front.rbegin(), front.rend());
    }

    Triangulation _mesh;
    Triangulation::Vertex_handle _last;
    Geometry _result;
};

TriangulatorMeshPtr NewTriangulatorMesh() {
    return std::make_shared<TriangulatorMesh>();
}

void ResetTriangulatorMesh(TriangulatorMesh& mesh) {
    mesh.Reset();
}

VertexList VectorToVertex(const PointList& points) {
    VertexList vertices;
    vertices.reserve(points.size());
    for (const PointPtr& point : points) {
        if (!point) {
            // One vertex was added for each earlier point, so the size is the index of the null
            // one.
            Log::Error("VectorToVertex : point {} IS NULL", vertices.size());
            throw std::invalid_argument("a null point cannot be triangulated");
        }
        vertices.push_back({point->worldPosition3D, point->worldPosition2D, point->worldNormal});
    }
    return vertices;
}

Geometry Triangulate2D(const Triangulation2DParameters& parameters, TriangulatorMesh& mesh) {
    return mesh.Run(parameters);
}

Geometry Triangulate2D(const Triangulation2DParameters& parameters) {
    return Triangulate2D(parameters, *NewTriangulatorMesh());
}

}  // namespace frelm
