#pragma once

#include <deque>
#include <mutex>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "geometry/Point.h"
#include "geometry/Triangulation.h"

namespace frelm {

// Keeps what is built at run time for use again, all run long. Null, or what is free already, may be given back.
class CustomPool : public Component {
public:
    // The triangulator's meshes, which the triangulation's workers lend and return themselves, any number at a time.
    class TriangulatorMeshList {
    public:
        TriangulatorMeshPtr GetMesh();
        // Resets it, so it must hold nothing that its borrower still needs.
        void ReleaseMesh(TriangulatorMeshPtr mesh);

    private:
        std::mutex _lock;
        std::deque<TriangulatorMeshPtr> _free;
    };

    static inline Handle<CustomPool> Instance;

    MeshPtr GetMesh();  // empty
    void ReleaseMesh(const MeshPtr& mesh);

    MaterialPtr GetMaterial(const Material& source);
    // With the properties of its last use: set every one that matters.
    MaterialPtr GetMaterial(const std::string& shader);
    void ReleaseMaterial(const MaterialPtr& material);

    PointPtr GetPoint(const Point& source);
    PointPtr GetPoint(Vec3 worldPosition, Vec3 normal, Vec2 uv, int triangle, int outline, bool edgeOfTheWorld,
                      int index) {
        return GetPoint({worldPosition, normal, uv, triangle, outline, edgeOfTheWorld, index});
    }
    void ReleasePoint(const PointPtr& point);

    // For a worker to keep a share of, as the list must outlast any piece of work.
    std::shared_ptr<TriangulatorMeshList> TriangulatorMeshes() const { return triangulatorMeshes; }

    void OnCreate() override;

private:
    std::deque<MeshPtr> meshes;
    std::shared_ptr<TriangulatorMeshList> triangulatorMeshes = std::make_shared<TriangulatorMeshList>();
    std::deque<MaterialPtr> materials;
    std::deque<PointPtr> points;
};

}  // namespace frelm
