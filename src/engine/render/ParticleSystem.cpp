/*
 * Moves short-lived particles through the world and hands each to the renderer as a quad. Play
 * starts the emission, Update ages and moves those in flight before it adds new ones, and Collect
 * derives size, colour and spin from a particle's age without changing it. Positions are in world
 * space, so particles already in flight do not follow the object.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Time.h"

namespace frelm {

void ParticleSystem::Play() {
    _emitting = true;
    _time = 0;
    _owed =
        static_cast<float>(settings.burst);  // emitted in the next update, once the caller has placed and coloured it
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnEnable) Play();
}

void ParticleSystem::Update() {
    if (!_emitting && _particles.empty()) return;
    const float delta = Time::Delta();
    const Vec3 fall = Object().Up() * (-settings.gravity * delta);
    for (Particle& particle : _particles) {
        particle.age += delta;
        particle.velocity += fall;
        particle.position += particle.velocity * delta;
    }
    // The expired go before new ones are emitted, which makes room under the limit in Emit.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!_emitting) return;

    // The fraction is carried over to the next update: at 30 a second and steps of 0.025, the
    // first owes 0.75 and emits none, the second owes 1.5, emits one and keeps 0.5.
    _owed += settings.rate * delta;
    Emit(FloorToInt(_owed));
    _owed -= std::floor(_owed);
    _time += delta;
    // Tested after emitting, so that even a duration of zero lets the burst out.
    _emitting = settings.loop || _time < settings.duration;
}

void ParticleSystem::Emit(int count) {
    constexpr std::size_t MaxParticles = 400;
    // A shape that has been destroyed locks to null, and particles start from the object again.
    // What an empty shape or the limit turns away is dropped, since Update no longer owes it.
    const auto surface = shape.lock();
    if (surface && surface->Triangles().empty()) return;
    for (int i = 0; i < count && _particles.size() < MaxParticles; ++i) {
        Vec3 origin = Object().Position();
        Vec3 up = Object().Up();
        if (surface) {
            // Picked through the triangles, so vertices that no triangle uses are left out and
            // those shared by several come up more often.
            const int vertex = surface->Triangles()[_random.Int(0, static_cast<int>(surface->Triangles().size()))];
            origin = surface->Vertices()[vertex];
            up = surface->Normals()[vertex];
        }
        const Vec3 direction = (up + _random.OnUnitSphere() * settings.spread).Normalized();
        _particles.push_back(
            {origin + _random.OnUnitSphere() * settings.radius, direction * (settings.speed * _random.Range(0.5f, 1)),
             settings.lifetime * _random.Range(0.6f, 1), _random.Range(-400, 400), settings.startColor});
    }
}

void ParticleSystem::Collect(const Camera* camera, std::vector<DrawItem>& items) {
    if (_particles.empty()) return;
    const Material* look =
        (material ? material : PlainMaterial(settings.square ? "unlit" : "disc", Material::Transparent)).get();
    for (const Particle& particle : _particles) {
        const float t = particle.age / particle.lifetime;
        const Quat facing = camera->Object().Rotation() * Quat::AngleAxis(particle.spin * particle.age, Vec3::Forward);
        items.push_back({Primitives::Quad().get(), look, particle.position, facing,
                         Vec3::One * (settings.size * (1 - t * t * t)),
                         Lerp(particle.color, settings.endColor.value_or(particle.color), t)});
    }
}

}  // namespace frelm
