#pragma once

#include "engine/render/ParticleSystem.h"

// Both go on the object of a particle system, and act when its emission has lasted its time.
namespace frelm {

class DestroyParticlesOnComplete : public Component {
public:
    void OnFirstFrame() override {
        if (const auto* particles = Object().Get<ParticleSystem>()) {
            After(particles->settings.duration, [this] { Object().Destroy(); });
        }
    }
};

class DisableParticlesOnComplete : public Component {
public:
    void OnEnable() override {
        StopAllRoutines();
        if (const auto* particles = Object().Get<ParticleSystem>()) {
            After(particles->settings.duration, [this] { Object().SetActive(false); });
        }
    }
};

}  // namespace frelm
