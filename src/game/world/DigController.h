#pragma once

#include <map>
#include <memory>

#include "game/world/Dig.h"

namespace frelm {

class ParticleSystem;

// Cuts a trench wherever its contestant walks through a rival's territory. The trenches last until it is home again.
class DigController : public Component {
public:
    struct References {
        Character* Owner = nullptr;  // these are all parts of the one contestant
        SceneObject* LeftSide = nullptr;
        SceneObject* RightSide = nullptr;
        ParticleSystem* LeftParts = nullptr;
        ParticleSystem* RightParts = nullptr;
    } references;

    SceneObject& EdgeOn(DigSide side) const {
        return side == DigSide::Left ? *references.LeftSide : *references.RightSide;
    }
    std::size_t OpenCount() const { return digs.size(); }
    std::size_t ClosedCount() const { return oldDigs.size(); }

    // One step of the contestant, by the ground under it.
    void UpdateProcess(Vec3 position, Vec3 up, Vec3 right);
    void EnterZone(DigSide side, FlatZone& zone);
    void ExitZone(DigSide side, FlatZone& zone);
    void Clear();
    // The trenches in that contestant's territory, open or closed.
    void RemoveDigs(const Character& owner);

    void OnDestroy() override;

private:
    // Where a ray meets a zone's wall, taken down to the ground.
    struct WallFoot {
        Vec3 position;
        Vec3 outward;
    };

    std::optional<WallFoot> Raycast(Vec3 origin, Vec3 direction, float length, const FlatZone& zone) const;
    // Along the line of travel, from `reach` before the place to as far past it.
    std::optional<WallFoot> RaycastThrough(Vec3 place, Vec3 direction, float reach, const FlatZone& zone) const;
    void MaskWallAt(Dig& dig, const std::optional<WallFoot>& foot) const;
    void MaskWallAcross(Dig& dig, DigSide from, Vec3 direction) const;
    ParticleSystem* PartsOn(DigSide side) const {
        return side == DigSide::Left ? references.LeftParts : references.RightParts;
    }
    void StopParts() const;
    SceneObject& Container();

    Handle<SceneObject> container;
    std::map<Handle<FlatZone>, std::unique_ptr<Dig>> digs;
    std::vector<std::unique_ptr<Dig>> oldDigs;
    Dig::Step _step;
};

}  // namespace frelm
