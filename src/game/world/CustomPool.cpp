/*
 * Lends meshes, materials, points and triangulator meshes from lists of free ones, and builds a
 * new one only when the list is empty. What is lent is in no list until it is released, so a
 * borrower that never returns it costs only its reuse. The triangulator's list alone takes a lock,
 * since workers use it directly; the others have none and must not be used from several threads at
 * once.
 */
#include "game/world/CustomPool.h"

#include <algorithm>

#include "kit/SingletonMB.h"
#include "kit/TakeFirst.h"

namespace frelm {
namespace {

template <class T>
std::shared_ptr<T> Lend(std::deque<std::shared_ptr<T>>& free) {
    return free.empty() ? std::make_shared<T>() : TakeFirst(free);
}

template <class T>
void TakeBack(std::deque<std::shared_ptr<T>>& free, const std::shared_ptr<T>& item) {
    // Were one object free twice, two borrowers would end up writing to it.
    if (item && std::ranges::find(free, item) == free.end()) free.push_back(item);
}

}  // namespace

void CustomPool::OnCreate() {
    BecomeRunLong(*this, Instance);
}

MeshPtr CustomPool::GetMesh() {
    return Lend(meshes);
}

// Its storage goes: in time, every mesh would otherwise hold as much as the largest slab of the run.
void CustomPool::ReleaseMesh(const MeshPtr& mesh) {
    if (mesh) *mesh = {};
    TakeBack(meshes, mesh);
}

MaterialPtr CustomPool::GetMaterial(const Material& source) {
    MaterialPtr material = Lend(materials);
    *material = source;
    return material;
}

MaterialPtr CustomPool::GetMaterial(const std::string& shader) {
    MaterialPtr material = Lend(materials);
    *material = {shader, std::move(material->colors), std::move(material->floats)};
    return material;
}

void CustomPool::ReleaseMaterial(const MaterialPtr& material) {
    TakeBack(materials, material);
}

PointPtr CustomPool::GetPoint(const Point& source) {
    PointPtr point = Lend(points);
    *point = source;
    // The copy brings the source's mark along, but a lent point does not count as one of the start
    // zone's.
    point->initialStartZonePoint = false;
    return point;
}

void CustomPool::ReleasePoint(const PointPtr& point) {
    TakeBack(points, point);
}

TriangulatorMeshPtr CustomPool::TriangulatorMeshList::GetMesh() {
    {
        // The lock covers only the list, so building a new mesh holds up no other worker.
        const std::scoped_lock lock(_lock);
        if (!_free.empty()) return TakeFirst(_free);
    }
    return NewTriangulatorMesh();
}

void CustomPool::TriangulatorMeshList::ReleaseMesh(TriangulatorMeshPtr mesh) {
    if (!mesh) return;
    ResetTriangulatorMesh(*mesh);
    const std::scoped_lock lock(_lock);
    _free.push_back(std::move(mesh));
}

}  // namespace frelm
