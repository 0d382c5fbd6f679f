#pragma once

#include "engine/math/Color.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

class Camera;
class Text;

// The floating text of a gain, and the bursts of captures and deaths.
class FXManager : public Component {
public:
    struct References {
        Template deadPlayerParticlesPrefab;
        Template plopParticlesPrefab;
        Text* addZoneText = nullptr;
    };

    static inline Handle<FXManager> Instance;

    References references;

    // `add` is a share of the planet, 0..1.
    void AddZone(float add);
    void DeadPlayerParts(Color color, Vec3 position, Quat rotation);
    void PlopPlayerParts(Color color, Vec3 position, Quat rotation);

    void OnCreate() override;

private:
    void Burst(const Template& particles, Color color, Vec3 position, Quat rotation);

    Handle<Camera> _camera;
    Color _gainColor;
    Tween _addTextAnimation;
};

}  // namespace frelm
