#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace frelm {

class Character;
class FlatZone;

enum class DigSide { Left, Right };

// One trench through one rival's zone: a wall along each of the digger's edges that is inside it, a mask over the top
// that hides the slab, and a mask over the stretch of the zone's own wall that the digger broke through.
class Dig {
public:
    // A cross-section, one unit wide, by the middle of its floor.
    struct Step {
        Vec3 position;
        Vec3 up;
        Vec3 right;
    };

    // The zone must have an owner. The trench's objects are children of the container, and go with the trench.
    Dig(frelm::FlatZone& zone, SceneObject& container);
    ~Dig();
    Dig(const Dig&) = delete;
    Dig& operator=(const Dig&) = delete;

    const Handle<frelm::FlatZone>& FlatZone() const { return _flatZone; }
    const Handle<Character>& ZoneOwner() const { return _zoneOwner; }
    bool IsOpen(DigSide side) const { return WallOf(side).open; }

    // Begins the trench there, with a mask that reaches back over the zone's rim.
    void CreateTop(Step step);
    // Extends the top and the open walls. The cost is the same however long the trench is.
    void AddPoint(Step step);

    // An edge came in at that place on the ground. Where that is not known, the edge counts as inside but has no wall.
    void CreateSide(DigSide side, std::optional<Vec3> first);
    void StopSide(DigSide side, std::optional<Vec3> end, Vec3 forward);

    // Draws the side mask on to that place at the foot of the zone's wall, which faces `outward` there.
    void AddPointToMaskSide(Vec3 position, Vec3 up, Vec3 outward);
    void StopMaskSide() { _lastMaskPost.reset(); }

private:
    // An upright line from the ground to the height of the slab.
    struct Post {
        Vec3 foot;
        Vec3 top;
    };

    struct Wall {
        bool open = false;
        Mesh* mesh = nullptr;
        std::vector<Post> posts;  // of the stretch that is being built
    };

    Wall& WallOf(DigSide side) { return _walls[static_cast<std::size_t>(side)]; }
    const Wall& WallOf(DigSide side) const { return _walls[static_cast<std::size_t>(side)]; }
    static Post PostAt(Vec3 foot, Vec3 up);
    static Post EdgeOf(const Step& step, DigSide side);
    void ExtendWall(DigSide side, Post post);
    Mesh& CreateObject(const std::string& suffix, const MaterialPtr& material, bool castShadows = false);

    Handle<frelm::FlatZone> _flatZone;
    Handle<Character> _zoneOwner;
    Handle<SceneObject> _container;
    MaterialPtr sideMaterial;
    MaterialPtr topMaterial;
    std::vector<Handle<MeshRenderer>> garbages;
    std::array<Wall, 2> _walls;
    Mesh* _top = nullptr;
    Mesh* _sideMask = nullptr;
    std::optional<Step> _lastStep;
    std::optional<Post> _lastMaskPost;
};

}  // namespace frelm
