#pragma once

#include <vector>

#include "engine/math/Random.h"
#include "engine/motion/Spline.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/SingletonMB.h"

namespace frelm {

// A numbered place on the path, with things that stand round it.
class LevelSelector : public Component {
public:
    struct EditorReferences {
        Text* LevelNumber = nullptr;
        Image* ArrowSelection = nullptr;
    };

    float BaseVillageRadius = 3;
    float RadiusAddPerLevel = 0.05f;
    EditorReferences References;
    std::vector<Handle<SceneObject>> attachedObjects;

    int LevelNumber() const { return _levelNumber; }
    bool Spawned() const { return _spawned; }
    bool Loaded() const { return _loaded; }
    bool Unloaded() const { return _unloaded; }
    float CurrentRadius() const { return BaseVillageRadius + RadiusAddPerLevel * static_cast<float>(_levelNumber); }
    // Gives the same numbers for this level after every SetLevel.
    RandomStream& Chance() { return _chance; }

    void Init(int levelNumber);
    void Select() { References.ArrowSelection->color = Color::White; }
    void SetLevel();
    void Unload() { SetLoaded(false); }
    void Reload() { SetLoaded(true); }

private:
    void SetLoaded(bool loaded);

    int _levelNumber = 0;
    bool _spawned = false;
    bool _unloaded = false;
    bool _loaded = false;
    RandomStream _chance;
};

// The winding path of the world map, which runs along z. One seed gives one path.
class PathGenerator : public SingletonMB<PathGenerator> {
public:
    struct EditorReferences {
        Spline* Computer = nullptr;
    };

    EditorReferences References;
    int PointCount = 20;
    float MinimumDistance = 5;
    float LeftRightVariation = 4;
    int Seed = 1;
    std::vector<Handle<LevelSelector>> Selectors;

    double GetNormalizedPos(float distance) const { return References.Computer->Travel(distance); }
    Vec3 GetPosition(float distance) const;

    void Generate();
    void GenerateNew();
    void Clear();
};

}  // namespace frelm
