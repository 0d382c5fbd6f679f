/*
 * Makes the parts of a match that mark the ground: the 3D trail, and what a contestant and its
 * twin need for digging. On the contestant, AddDigRig puts a particle edge on either side of the
 * body and a controller that refers to both. On the twin, AddDigProbes adds one small sensor for
 * each side.
 */
#include "scenes/match/WorldTemplates.h"

#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/Layers.h"
#include "game/match/Character.h"
#include "game/world/DigCharacter.h"
#include "game/world/DigController.h"
#include "game/world/Trail3D.h"
#include "kit/theme/Theme.h"

namespace frelm {
namespace {

// Adds an emitter at x to the side of the body. It doesn't ask to play on enable, unlike the
// trail's fire, so it is left to the holder of the reference to start it.
SceneObject& AddEdge(SceneObject& body, const std::string& name, float x) {
    SceneObject& edge = body.AddChild(name);
    edge.SetLocalPosition(Vec3::Right * x);
    edge.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                              .rate = 30,
                                              .lifetime = 0.45f,
                                              .speed = 9,
                                              .spread = 0.7f,
                                              .radius = 0.3f,
                                              .gravity = 30,
                                              .size = 0.45f,
                                              .square = true});
    return edge;
}

}  // namespace

Template TrailTemplate() {
    return {"Trail3D", [](SceneObject& root) {
                root.SetLayer(Layers::Trail);
                // Starts without a mesh, so the trail shows nothing until it is given one.
                root.Add<MeshRenderer>(nullptr, PlainMaterial("trail"));
                auto& trail = root.Add<Trail3D>();
                trail.shapeSizeSide = 1;
                trail.shapeSizeUp = 0.4f;
                trail.shapeAddSizeDown = 0.3f;
                trail.offsetZ = -0.2f;

                SceneObject& fire = root.AddChild("Fire");
                // Switched off before the particle system is added, so that playOnEnable takes
                // effect when the fire is turned on and not while the trail is being built.
                fire.SetActive(false);
                // Points at the child made for this very object, so each trail lights its own
                // fire.
                trail.TrailFireFX = &fire;
                trail.TrailFirePartcleSystems = {
                    &fire.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                               .playOnEnable = true,
                                                               .lifetime = 0.5f,
                                                               .speed = 3.5f,
                                                               .spread = 0.4f,
                                                               .radius = 0.3f,
                                                               .size = 1.1f,
                                                               .startColor = ui::Gold,
                                                               .endColor = Color::Hex(0xFF4A2B)})};
            }};
}

DigController& AddDigRig(Character& character) {
    // Dereferenced at once, hence the need for a body that is already set.
    SceneObject& body = *character.references.playerContainer;
    SceneObject& left = AddEdge(body, "LeftSide", -0.5f);
    SceneObject& right = AddEdge(body, "RightSide", 0.5f);
    auto& controller = character.Object().Add<DigController>();
    // Goes by position: left before right, first the objects and then their emitters. Swapping the
    // sides would still compile.
    controller.references = {&character, &left, &right, left.Get<ParticleSystem>(), right.Get<ParticleSystem>()};
    return controller;
}

void AddDigProbes(SceneObject& twin) {
    // Tiny, so that a probe tests nearly a single point against the zones.
    constexpr float ProbeRadius = 0.01f;
    for (const DigSide side : {DigSide::Left, DigSide::Right}) {
        // Both probes share a name and start at the twin's origin; the side set below is what
        // tells them apart.
        SceneObject& probe = twin.AddChild("Dig probe");
        probe.Add<CircleCollider2D>(ProbeRadius).senses = Layers::Zone2D;
        probe.Add<DigCharacter>().references.side = side;
    }
}

}  // namespace frelm
