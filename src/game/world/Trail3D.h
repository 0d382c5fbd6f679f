#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/render/Renderer.h"

namespace frelm {

class Character;
class Collider;
class ParticleSystem;

// The ribbon of one outing. It lies in world space, gains a cross-section every so often, and is cut into short
// segments, on its own layer, that contestants can run into. Its object carries the MeshRenderer that shows it.
class Trail3D : public Component {
public:
    struct PointRotation {
        Vec3 Point;
        Quat Rotation;
    };

    struct Shape {
        Collider* collider = nullptr;  // null until it has some length
        Vec3 start;                    // the centres of its first and last sections
        Vec3 end;
        float startUVX = 0;
        float endUVX = 0;
        Quat rotation;
    };

    Handle<Character> Owner;
    bool generateColliders = true;
    bool generateUVs = true;
    // The cross-section, about the target's position and in its axes.
    float offsetY = -0.5f;
    float offsetZ = -0.5f;
    float shapeSizeSide = 1;
    float shapeSizeUp = 1;
    float shapeAddSizeDown = 1;
    float startForward = 1;  // the first section lies this far behind the target
    float tileUVX = 1;       // u for each unit of travel
    float shapeCutTime = 0.05f;
    std::vector<ParticleSystem*> TrailFirePartcleSystems;
    SceneObject* TrailFireFX = nullptr;
    int crossEnemyZoneTrailIndex = -1;  // the newest segment when its owner entered a rival's zone

    const std::vector<Shape>& Shapes() const { return shapes; }
    const std::vector<PointRotation>& PointAndRotations() const { return _pointsAndRotations; }

    // Both are copied.
    void SetMaterials(const MaterialPtr& body, const MaterialPtr& inner);
    void SetColor(Color color);

    // Begins just behind the target, and follows it.
    void StartDrawing(SceneObject& target);
    void Follow(SceneObject& target) { targetDrawing = target; }
    void RedrawFromList(const std::vector<PointRotation>& sections);
    void Clear();

    void IgniteFire();
    void ExtinguishFire();

    // Whether the segment is so new that its owner can hardly help touching it.
    bool IsFreshSegment(const Collider& collider) const;
    void UpdateCrossEnemyIndex() { crossEnemyZoneTrailIndex = static_cast<int>(shapes.size()) - 1; }
    // The places of the segments up to that one, or up to the entry into a rival's zone; none for another's collider.
    std::vector<Vec3> GetTrailPoints(const Collider& collider) const;

    // Disables every segment and wipes the ribbon from that one; the callback runs when the wipe has caught up with the
    // newest section. With another's collider there is no wipe.
    void DestroyByCollider(const Collider& collider, std::function<void()> callback);
    void StopDestroy() { _killAnimationProcess.Stop(); }

    void OnCreate() override { SetUp(); }
    void Update() override;
    void OnDestroy() override;

private:
    // Left bottom, left top, right top, right bottom.
    using Section = std::array<Vec3, 4>;

    void SetUp();
    void AddPoint(Vec3 position, Quat rotation);
    Section SectionAt(Vec3 position, Quat rotation) const;
    void AddFaces(const Section& section, Quat rotation);
    void AddCap(const Section& section, Quat rotation);
    void BeginShapeIfDue(Vec3 centre, Quat rotation);
    void ResizeCollider(Shape& shape);
    std::vector<Shape>::const_iterator ShapeOf(const Collider& collider) const;
    Routine Wipe(float startU, std::function<void()> callback);

    Handle<SceneObject> targetDrawing;
    MeshRenderer* bodyRenderer = nullptr;
    MeshRenderer* innerRenderer = nullptr;
    std::vector<Shape> shapes;
    std::vector<PointRotation> _pointsAndRotations;
    Vec3 lastPosition;
    float distancePointsCounter = 0;
    float tileU = 0;
    float shapeCutTimeProcess = 0;
    RoutineHandle _killAnimationProcess;
};

}  // namespace frelm
