#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Workers.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

class Character;

// The decorations on the planet's spawn points: the planet skin's from the start, and a contestant's own wherever its
// territory comes to cover one. Which points changed hands is worked out off the main thread.
class SkinZoneECS : public Component {
public:
    static inline Handle<SkinZoneECS> Instance;

    // After a cut it looks for the points that were lost, else for those that were gained. Dropped while this
    // contestant's last refresh is still under way.
    void RefreshSkinECS(Character& character, bool isCutted);
    void RemoveZone(Character& character);
    // Moves the player's decorations there.
    void SetSkinZoneLayer(Layer layer);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    struct ECSPoint {
        Vec3 worldPosition3D;
        Vec2 worldPosition2D;
        Vec3 worldNormal;
    };

    // A pooled copy of a template; without an object where there is nothing to show.
    struct Entity {
        const Template* Prefab = nullptr;
        SceneObject* InstanceObject = nullptr;
    };

    // Works on its own copies. Points go by their index among the planet's.
    struct SkinJob {
        std::shared_ptr<const std::vector<ECSPoint>> spawnPoints;
        std::vector<std::vector<Vec2>> outlines;
        std::vector<bool> covered;
        Vec3 characterPosition;
        bool isCutted = false;
        std::vector<int> ChangePoints;

        void Execute();
    };

    struct SkinEntities {
        std::map<int, Entity> Entities;  // by the points that the territory covers
        std::shared_ptr<SkinJob> job;    // while one is in flight
    };

    void PlacePlanetDecorations();
    Routine WaitForEndJob(Handle<Character> character, std::shared_ptr<SkinJob> work, Job job);
    void UpdateEntities(const Character& character, SkinEntities& record, const SkinJob& work);
    Entity Show(const Template& prefab, int pointId, float delay);
    SceneObject& GetEntity(const Template& prefab);
    void ReleaseEntity(std::map<int, Entity>& entities, int pointId);

    std::map<Handle<Character>, SkinEntities> skinEntitiesList;
    std::shared_ptr<std::vector<ECSPoint>> PlanetECSPoints = std::make_shared<std::vector<ECSPoint>>();
    std::map<std::string, std::vector<SceneObject*>> PoolManager;  // the free copies, by their template's name
    SceneObject* PoolContainer = nullptr;
    std::map<int, Entity> EntityByPointId;  // the planet skin's
};

}  // namespace frelm
