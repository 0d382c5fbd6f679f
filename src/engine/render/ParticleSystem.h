#pragma once

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"

namespace frelm {

struct ParticleSettings {
    float duration = 1;  // of the emission
    bool loop = false;
    bool playOnEnable = false;
    int burst = 0;
    float rate = 0;  // a second
    float lifetime = 1;
    float speed = 5;
    float spread = 1;  // 0 sends all along the object's up axis, 1 into the upper half, more all round
    float radius = 0;
    float gravity = 0;  // against the object's up axis
    float size = 0.5f;
    bool square = false;
    Color startColor;
    std::optional<Color> endColor;
};

// Small shapes that fly in the world, facing the camera, and shrink away.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings initial) : settings(initial), _random(Id()) {}

    ParticleSettings settings;
    MaterialPtr material;  // optional; its "_Color" multiplies theirs
    // When set, they start on this mesh, taken as lying in the world, and fly along its normals.
    std::weak_ptr<const Mesh> shape;

    void Play();
    void Stop() { _emitting = false; }  // those in flight go on
    void Clear() { _particles.clear(); }
    bool IsPlaying() const { return _emitting; }

    void OnEnable() override;
    void Update() override;
    void Collect(const Camera* camera, std::vector<DrawItem>& items) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float lifetime;
        float spin;
        Color color;
        float age = 0;
    };

    void Emit(int count);

    std::vector<Particle> _particles;
    RandomStream _random;  // its own, so that looks never change the course of a game
    float _time = 0;
    float _owed = 0;
    bool _emitting = false;
};

}  // namespace frelm
