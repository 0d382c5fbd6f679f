/*
 * Holds the recipes for the objects that a match spawns or pools: contestants, their twins, trail
 * pieces, coins, gems and empty markers. Each public function returns a name with a build
 * function, and nothing is made until that function runs on an object. BuildContestant is the
 * largest: it adds the Character first, then the body and the feet, and then calls helpers that
 * fill in the rest of the character's references. Those helpers rely on the parts set before them,
 * so the order of its lines matters.
 */
#include "scenes/match/MatchTemplates.h"

#include "engine/motion/Steering.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "game/config/Layers.h"
#include "game/match/CameraBehaviours.h"
#include "game/match/Character.h"
#include "game/match/CharacterMovements.h"
#include "game/match/PickUps.h"
#include "game/territory/MirrorCharacter.h"
#include "game/territory/TrailCollider.h"
#include "game/world/DigController.h"
#include "kit/Rotate.h"
#include "kit/theme/Theme.h"
#include "scenes/match/WorldTemplates.h"

namespace frelm::MatchTemplates {
namespace {

// Shared by the collider, the body and the shadow, so that they follow the height the movement
// code uses.
constexpr float BodyHeight = CharacterMovements::BodyHeight;

// Stacks the labels above the contestant on a canvas in world space, and stores each part in the
// character for later updates. From bottom to top come the pointer, the percentage, the name, and
// the gem or the fever bar.
void AddLabels(Character& character) {
    constexpr float UnitsPerCanvasUnit = 0.05f;  // about a pixel of a phone's screen
    auto& references = character.references;
    references.nameContainer = character.Object().AddChild("name");
    references.nameContainer->Add<LookCamera>().size = 0.024f;
    SceneObject& canvas = Canvas::AddTo(references.nameContainer->AddChild("labels"), 0, Canvas::Space::World).Object();
    // Turns canvas units into world units: the name, 150 wide, takes up 7.5.
    canvas.SetLocalScale(UnitsPerCanvasUnit);

    // Reaches from 13 to 25 while the percentage begins at 21, so the two overlap by 4 and read as
    // one bubble.
    references.playerPercentTriangle =
        ui::Icon(canvas, "pointer", {.at = {0, 19}, .size = {12, 12}, .icon = "pointer"});
    references.playerPercentContainer = ui::Shape(canvas, "percent", {.at = {0, 31}, .size = {52, 20}});
    // A child of the container, so hiding the container hides the number as well.
    references.playerPercent =
        ui::Label(references.playerPercentContainer->Object(), "text", {.label = "0%", .color = ui::White, .font = 15});
    references.playerName = ui::Label(canvas, "name", {.at = {0, 53}, .size = {150, 22}, .font = 19});
    references.playerName->outlineColor = ui::White;

    // Shares its place with the fever bar below, the gem spanning 66 to 86 and the bar 67 to 81.
    // Both start hidden, and showing them together would draw one over the other.
    character.FeverGaujeContainer = ui::Icon(canvas, "gem", {.at = {0, 76}, .size = {20, 20}, .icon = "gem"}).Object();
    character.FeverGaujeContainer->SetActive(false);
    SceneObject& timer = ui::Shape(canvas, "fever", {.at = {0, 74}, .size = {72, 14}, .color = ui::Orange}).Object();
    // Smaller than the bar around it by 6 each way, which leaves a rim of 3 on every side.
    references.FeverGaujeMask = ui::Shape(timer, "left", {.size = {66, 8}});
    references.FeverGaujeTimerContainer = timer;
    timer.SetActive(false);
}

void AddBlobShadow(SceneObject& feet) {
    SceneObject& blob = feet.AddChild("shadow");
    blob.SetLocalPosition(Vec3::Up * (0.2f - BodyHeight));
    // A quarter turn about the right axis lays the upright quad flat.
    blob.SetLocalRotation(Quat::AngleAxis(90, Vec3::Right));
    // The feet are scaled by 1.25, which applies here as well and makes this 3.75; the offset
    // above is stretched in the same way.
    blob.SetLocalScale(3);
    blob.Add<MeshRenderer>(Primitives::Quad(), PlainMaterial("disc", Material::Transparent)).propertyColor =
        ui::Ink.WithAlpha(0.2f);
}

void AddEffects(Character& character) {
    auto& references = character.references;
    // Hangs on the body, so playerContainer must be set before this runs.
    references.FeverFX = references.playerContainer->AddChild("fever");
    // Loops from the moment it is enabled, so switching the object on and off is enough to control
    // it. At 60 a second for half a second each, about 30 particles are alive at once.
    references.FeverFX->Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                             .playOnEnable = true,
                                                             .rate = 60,
                                                             .lifetime = 0.5f,
                                                             .speed = 6,
                                                             .spread = 0.6f,
                                                             .radius = 1.1f,
                                                             .size = 1.1f,
                                                             .startColor = ui::Gold,
                                                             .endColor = ui::Coral});
    references.FeverFX->SetActive(false);
    // A burst of 18 with no duration, unlike the looping fever effect. It hangs on the character
    // and not on the body.
    character.coinParticle =
        character.Object().AddChild("coins").Add<ParticleSystem>(ParticleSettings{.duration = 0,
                                                                                  .burst = 18,
                                                                                  .lifetime = 0.9f,
                                                                                  .speed = 18,
                                                                                  .spread = 0.6f,
                                                                                  .gravity = 30,
                                                                                  .size = 0.9f,
                                                                                  .startColor = ui::Gold});
    references.GrassFXLineRenderer = character.Object().Add<LineRenderer>();
    references.GrassFXLineRenderer->color = ui::Mint;
}

void BuildContestant(SceneObject& object) {
    auto& character = object.Add<Character>();
    auto& references = character.references;
    object.Add<CharacterMovements>();
    // Sits at the height of the body, not at the object's origin. The trail template puts its root
    // on the first of these layers.
    object.Add<SphereCollider>(0.5f, Vec3::Up * BodyHeight).senses =
        Layers::Trail | Layers::TrailMainPlayer | Layers::Default;
    references.trail3DPrefab = TrailTemplate();
    // The body is made before the feet, which are its child, and before the effects and the dig
    // rig, which both dereference it.
    references.playerContainer = object.AddChild("body");
    references.playerContainer->SetLocalPosition(Vec3::Up * BodyHeight);
    references.modelContainer = references.playerContainer->AddChild("feet");
    references.modelContainer->SetLocalScale(1.25f);  // large enough to read from the follow camera
    references.minimapContainer = object.AddChild("minimap");
    AddBlobShadow(*references.modelContainer);
    AddLabels(character);
    AddEffects(character);
    references.DigController = AddDigRig(character);
}

// The recipe for the zones a twin creates. The layer is the one that the twin's box and its dig
// probes sense; without it they would miss the zone.
void BuildZone(SceneObject& object) {
    object.tag = Tags::Zone;
    object.SetLayer(Layers::Zone2D);
    object.Add<PolygonCollider2D>();
    object.Add<FlatZone>();
}

// The contestant's counterpart in flat 2D physics, which also carries the steering. It has two
// seekers, one left at its default objective and one set to danger, with the labels telling them
// apart.
void BuildTwin(SceneObject& object) {
    object.Add<BoxCollider2D>(Vec2{0.3f, 0.3f}).senses = Layers::Zone2D;
    object.Add<MirrorCharacter>().references.zone2DPrefab = {"Zone2D", BuildZone};
    object.Add<SteeringContext>();
    object.Add<SteeringFilter>();
    object.Add<SeekBehaviour>().label = "Seek Interest";
    auto& danger = object.Add<SeekBehaviour>();
    danger.label = "Seek Danger";
    danger.objective = SeekBehaviour::Objective::Danger;
    // Must equal the label given to the steering environment of the scene.
    danger.environment = "Danger";
    danger.innerRadius = 0.3f;
    danger.outerRadius = 3.5f;
    // Adds child objects that sense zones on their own, apart from the twin's box.
    AddDigProbes(object);
}

// Common to coins and gems: a model that casts a shadow, a round collider and a spin about the up
// axis. Tag, layer and scale are left to the caller.
void BuildPickUp(SceneObject& object, const std::string& model, float radius) {
    Models::Show(object, model).castShadows = true;
    object.Add<SphereCollider>(radius);
    auto& spin = object.Add<Rotate>();
    spin.speed = 60;
    spin.eulerAngles = {0, 3, 0};
}

}  // namespace

Template Contestant() {
    return {"Contestant", BuildContestant};
}

Template Twin() {
    return {"Twin", BuildTwin};
}

// The edge collider gets no points here; a new piece has no shape of its own yet.
Template TrailPiece() {
    return {"TrailCollider", [](SceneObject& object) {
                object.tag = Tags::TrailCollider;
                object.SetLayer(Layers::TrailCollider);
                object.Add<EdgeCollider2D>();
                object.Add<TrailCollider>();
            }};
}

Template Coin() {
    return {"Coin", [](SceneObject& object) {
                object.tag = Tags::Coin;
                object.SetLayer(Layers::Coins);
                BuildPickUp(object, "coin", 1.2f);
                // Needs the namespace, because inside MatchTemplates the plain name means the
                // function around it.
                object.Add<frelm::Coin>();
            }};
}

// Sets no layer, unlike the coin, so a gem keeps the one a new object starts with.
Template Gem() {
    return {"Gem", [](SceneObject& object) {
                object.tag = Tags::FeverBonus;
                object.SetLocalScale(1.6f);
                BuildPickUp(object, "gem", 1.3f);
                object.Add<FeverBonus>();
            }};
}

// Adds nothing to the object. The pools for trail obstacles and for destinations both use it.
Template Marker() {
    return {"Marker", [](SceneObject&) {}};
}

}  // namespace frelm::MatchTemplates
