/*
 * Runs triangulations on the worker pool and hands their geometry back on the main thread. A
 * request takes the next number and leaves its callback in a map kept for the run; the worker
 * carries just the number, the work and a sender. ActivateCallbacks drains the queue and has to be
 * called again and again, or no answer arrives. ToEngineMesh turns such geometry into a pooled
 * mesh.
 */
#include "game/world/TriangulationAPI.h"

#include <algorithm>
#include <map>

#include "engine/platform/Log.h"
#include "engine/platform/Workers.h"
#include "engine/scene/Run.h"
#include "engine/scene/WorkResults.h"
#include "game/world/CustomPool.h"

namespace frelm {
namespace {

struct ThreadingResult {
    std::uint64_t request;
    std::optional<Geometry> Output;
};

// Callbacks never leave the main thread: workers know a request only by its number.
struct Requests {
    WorkResults<ThreadingResult> results;
    std::map<std::uint64_t, ThreadingAPI::Callback> callbacks;
    std::uint64_t last = 0;
};

}  // namespace

void ThreadingAPI::StartWorker(const Tracked& requester, std::function<Geometry()> work, Callback callback) {
    Requests& requests = Run::State<Requests>();
    requests.callbacks[++requests.last] = Bind(requester, std::move(callback));
    Workers::Pool().Submit([send = requests.results.Sender(), request = requests.last, work = std::move(work)] {
        ThreadingResult result{request};
        // A throw leaves Output empty, yet the result is still sent: without it the callback would
        // stay in the map and the requester would never hear.
        try {
            result.Output = work();
        } catch (const std::exception& error) {
            Log::Error("A triangulation failed: {}", error.what());
        }
        send(std::move(result));
    });
}

void ThreadingAPI::ActivateCallbacks() {
    Requests& requests = Run::State<Requests>();
    auto results = requests.results.TakeDue();
    std::ranges::sort(results, {}, &ThreadingResult::request);
    // Extracting takes the callback off the map before it runs, so it runs once and may itself
    // start new work.
    for (const ThreadingResult& result : results) requests.callbacks.extract(result.request).mapped()(result.Output);
}

void TriangulationAPI::Triangulate2DAsync(const Tracked& requester, Triangulation2DParameters parameters,
                                          Callback callback) {
    // A mesh that a failed triangulation leaves behind is not lent again.
    auto work = [parameters = std::move(parameters), meshes = CustomPool::Instance->TriangulatorMeshes()] {
        TriangulatorMeshPtr mesh = meshes->GetMesh();
        Geometry geometry = Triangulate2D(parameters, *mesh);
        meshes->ReleaseMesh(std::move(mesh));
        return geometry;
    };
    StartWorker(requester, std::move(work), std::move(callback));
}

MeshPtr ToEngineMesh(const Geometry& geometry, float displacement, bool draw2D) {
    MeshPtr mesh = CustomPool::Instance->GetMesh();
    std::vector<int> renumbered(geometry.Vertices.size(), -1);
    const auto corner = [&](std::size_t i) {
        int& index = renumbered[geometry.Indices[i]];
        const VertexPoint& vertex = geometry.Vertices[geometry.Indices[i]];
        if (index < 0)
            index = mesh->AddVertex(
                draw2D ? ToVec3(vertex.worldPosition2D) : vertex.worldPosition3D + vertex.worldNormal * displacement,
                vertex.worldNormal);
        return index;
    };
    for (std::size_t i = 0; i < geometry.Indices.size(); i += 3) {
        // The braces fix the order of the three calls, so vertices are numbered as the indices
        // name them: in an empty mesh, indices 7, 2, 7 become 0, 1, 0. As arguments of AddTriangle
        // the calls could run in any order.
        const std::array corners{corner(i), corner(i + 1), corner(i + 2)};
        mesh->AddTriangle(corners[0], corners[1], corners[2]);
    }
    return mesh;
}

}  // namespace frelm
