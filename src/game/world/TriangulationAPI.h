#pragma once

#include <functional>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/scene/Handle.h"
#include "geometry/Triangulation.h"

namespace frelm {

// Work that runs on the pool and answers on the main thread. All services of the run share one queue of results.
class ThreadingAPI {
public:
    // Gets nothing when the work failed, which is logged.
    using Callback = std::function<void(const std::optional<Geometry>&)>;

    // Delivers the results that have come in for requests of earlier frames, in the order of their requests. Those
    // whose requester is gone are dropped.
    static void ActivateCallbacks();

protected:
    static void StartWorker(const Tracked& requester, std::function<Geometry()> work, Callback callback);
};

class TriangulationAPI : public ThreadingAPI {
public:
    static void Triangulate2DAsync(const Tracked& requester, Triangulation2DParameters parameters, Callback callback);
};

class HullAPI : public ThreadingAPI {};

// A mesh from the pool, of the vertices that triangles use: raised along their normals, or laid out flat.
MeshPtr ToEngineMesh(const Geometry& geometry, float displacement, bool draw2D = false);

}  // namespace frelm
