/*
 * Builds the basic shapes round the origin, most of them as grids of vertices that Stitch joins
 * into triangles. The round ones go row by row from the bottom up and repeat the first column at
 * the end of each row, so that texture coordinates can differ at the seam while the positions
 * meet. Stitch counts back from the last vertex, so it has to run before anything else is added.
 * Quad alone hands out a shared mesh; the others build a new one at each call.
 */
#include "engine/render/Primitives.h"

#include "engine/scene/Run.h"

namespace frelm::Primitives {
namespace {

// Joins the last (columns + 1) x (rows + 1) vertices, which were added row by row.
void Stitch(Mesh& mesh, int columns, int rows) {
    const int first = mesh.VertexCount() - (columns + 1) * (rows + 1);
    const auto add = [&mesh](int a, int b, int c) {
        const auto& v = mesh.Vertices();
        // Where a row shrinks to a point, as at a pole, one of the two triangles has no area and
        // is left out.
        if (v[a] != v[b] && v[b] != v[c] && v[a] != v[c]) mesh.AddTriangle(a, b, c);
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int low = first + row * (columns + 1) + column;
            const int high = low + columns + 1;
            add(low, high, low + 1);
            add(low + 1, high, high + 1);
        }
    }
}

Vec3 Around(int column, int columns) {
    // The remainder brings the last column back to exactly the angle of the first, so no gap opens
    // at the seam.
    const float angle = 2 * Pi * static_cast<float>(column % columns) / static_cast<float>(columns);
    return {std::cos(angle), 0, std::sin(angle)};
}

struct SharedQuad {
    SharedQuad() {
        for (const Vec2 uv : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}})
            mesh->AddVertex(ToVec3(uv / 2), -Vec3::Forward, uv);
        Stitch(*mesh, 1, 1);
    }

    MeshPtr mesh = std::make_shared<Mesh>();
};

}  // namespace

Mesh Sphere(int columns, int rows) {
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        const float v = static_cast<float>(row) / static_cast<float>(rows);
        // Set to zero by hand at both poles, since the sine of a rounded Pi is not quite zero and
        // the points would not coincide.
        const float width = row % rows == 0 ? 0 : std::sin(Pi * v);
        for (int column = 0; column <= columns; ++column) {
            const Vec3 normal = Around(column, columns) * width - Vec3::Up * std::cos(Pi * v);
            mesh.AddVertex(normal / 2, normal, {static_cast<float>(column) / static_cast<float>(columns), v});
        }
    }
    Stitch(mesh, columns, rows);
    return mesh;
}

// A small sphere, cut into its eight octants and pulled apart.
Mesh RoundedBox() {
    constexpr float Radius = 0.2f;
    constexpr int Columns = 12;
    constexpr int Rows = 7;
    Mesh mesh;
    for (int row = 0; row <= Rows; ++row) {
        const bool upper = row > Rows / 2;
        // Rows 0 to 7 get the latitudes -90, -90, -45, 0, 0, 45, 90 and 90 degrees. The two rows
        // at 0 belong to the lower and the upper corners, and the walls span the gap between them.
        const float latitude = Pi / 4 * static_cast<float>(upper ? std::min(row - 4, 2) : std::max(row - 3, -2));
        for (int column = 0; column <= Columns; ++column) {
            // Each corner has three columns, at 0, 45 and 90 degrees within its quadrant.
            const int quadrant = column % Columns / 3;
            const Vec3 normal =
                Around(quadrant * 2 + column % 3, 8) * std::cos(latitude) + Vec3::Up * std::sin(latitude);
            const Vec3 corner = Around(quadrant * 2 + 1, 8) * std::sqrt(2.0f) + Vec3::Up * (upper ? 1.0f : -1.0f);
            // A corner's centre is 0.3 out along each axis and the rounding adds 0.2, so the box
            // reaches 0.5. The first and last rows are then drawn in to the axis to close the
            // bottom and top.
            const Vec3 position = corner * (0.5f - Radius) + normal * Radius;
            mesh.AddVertex(row % Rows == 0 ? Vec3::Up * position.y : position, normal);
        }
    }
    Stitch(mesh, Columns, Rows);
    return mesh;
}

Mesh Cylinder(float topRadius) {
    constexpr int Columns = 10;
    const Vec2 profile[] = {{0, -0.5f}, {0.5f, -0.5f}, {topRadius, 0.5f}, {0, 0.5f}};
    Mesh mesh;
    for (int band = 0; band < 3; ++band) {
        // The profile runs from the bottom centre to the top centre as pairs of radius and height,
        // and the normal is its direction turned a quarter: {1, 0} along the bottom gives straight
        // down, {0, 1} up the side gives straight out. Each band has its own rings, which keeps
        // the edges sharp. With a topRadius of 0 the last band is a single point, and Stitch adds
        // no triangles for it.
        const Vec2 along = (profile[band + 1] - profile[band]).Normalized();
        for (const Vec2 ring : {profile[band], profile[band + 1]}) {
            for (int column = 0; column <= Columns; ++column) {
                const Vec3 out = Around(column, Columns);
                mesh.AddVertex(out * ring.x + Vec3::Up * ring.y, out * along.y - Vec3::Up * along.x);
            }
        }
        Stitch(mesh, Columns, 1);
    }
    return mesh;
}

Mesh Diamond() {
    const Mesh smooth = Sphere(5, 2);
    Mesh mesh;
    for (std::size_t i = 0; i < smooth.Triangles().size(); i += 3) {
        const auto at = [&](std::size_t corner) { return smooth.Vertices()[smooth.Triangles()[i + corner]]; };
        // Corners of its own give each face a single flat normal, where the sphere's shared ones
        // would shade it round.
        mesh.AddFace(at(0), at(1), at(2), Cross(at(1) - at(0), at(2) - at(0)).Normalized());
    }
    return mesh;
}

const MeshPtr& Quad() {
    return Run::State<SharedQuad>().mesh;
}

}  // namespace frelm::Primitives
