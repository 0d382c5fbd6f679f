#pragma once

#include "engine/render/Mesh.h"

// Meshes one unit across, centred on the origin.
namespace frelm::Primitives {

// u runs once round, with the vertices of the seam doubled; v from the bottom pole to the top. Seen from outside, u
// grows to the right.
Mesh Sphere(int columns, int rows);
Mesh RoundedBox();
Mesh Cylinder(float topRadius = 0.5f);  // upright; a top radius of 0 makes a cone
Mesh Diamond();

// In the x-y plane, facing back; uv runs from -1 to 1.
const MeshPtr& Quad();

}  // namespace frelm::Primitives
