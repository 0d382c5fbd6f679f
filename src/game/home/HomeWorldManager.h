#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace frelm {

class Image;
class MeshRenderer;
class SplineFollower;
class Text;

// What lies behind the home screen: the chosen planet, or the world map, where the figure walks as far as its stars
// take it over a tile for each planet skin in turn.
class HomeWorldManager : public Component {
public:
    struct References {
        MeshRenderer* PlanetSkinBgMeshRenderer = nullptr;  // none on the world map
        SceneObject* playerContainer = nullptr;
        Text* BestScoreTitleText = nullptr;
        Image* ProgressBackground = nullptr;
        SceneObject* PlanetSkinButtons = nullptr;
        SceneObject* NoPlanetSkinButtons = nullptr;
        std::vector<Image*> FillSkin;  // one in each set of buttons
        Image* FillPlanetSkin = nullptr;
    };

    static inline Handle<HomeWorldManager> Instance;

    References references;

    static float DistanceOnMapFromScore(float score) { return score / 100 * 2; }

    // On the world map, walks by the stars of the last match and uses them up.
    void HomeMapAnimation();
    void StartAnimation();
    void StopAnimation(bool onSkinPanel);
    void UpdatePlanetSkin();
    void FillSkinButtons();
    // Lays the tiles that can be seen on the way, and chooses the planet skin that the figure stands on.
    void GenerateMap(float currentZ, float endZ);

    void OnCreate() override;
    void OnFirstFrame() override;
    // The planet skin is chosen before the home screen fills its panels.
    int Order() const override { return -1; }

private:
    void StartWalk(float fromDistance, Vec3 goal);
    void OnSplineMotionApplied(SplineFollower& follower);

    Handle<SceneObject> _currentSkinBG;
    float _lastZ = 0;
    float _scoreTotal = 0;
    Vec3 _positionToReach;
    Vec3 _lastPositionOnPath;
};

}  // namespace frelm
