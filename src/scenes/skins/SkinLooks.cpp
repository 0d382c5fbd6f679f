/*
 * Dresses skins and planets from named models and generated meshes. A template pairs a name with a
 * function that fills a root object; the function holds copies of what it needs, so it does not
 * depend on the catalogue entry it came from. Breathe and Waddle pose the animated figures, PropAt
 * deals out a landscape's models in turn, and Plant stands them on a globe. A landscape's icon,
 * home scenery and map tile draw on the same list of props.
 */
#include "scenes/skins/SkinLooks.h"

#include <fmt/core.h>

#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"

namespace frelm::SkinLooks {
namespace {

constexpr float DecorationHeight = 0.8f;
constexpr float DecorationScale = 1.4f;

// The two poses both write position, rotation and scale in full, so nothing of one remains after a
// change to the other: this one clears the hop, and Waddle clears the swell. The body gets thinner
// as it gets taller, by 2.5 percent at most, in a cycle of about 2.1 seconds.
void Breathe(SceneObject& body, float seconds) {
    const float swell = 0.025f * std::sin(seconds * 3);
    body.SetLocalPosition({});
    body.SetLocalRotation(Quat::AngleAxis(6 * std::sin(seconds * 0.9f), Vec3::Up));
    body.SetLocalScale({1 - swell, 1 + swell, 1 - swell});
}

void Waddle(SceneObject& body, float seconds) {
    // A full stride takes 2 pi / 13, about 0.48 seconds. The absolute value below makes two hops
    // of it, one with the body leaning to each side.
    const float stride = std::sin(seconds * 13);
    body.SetLocalPosition(Vec3::Up * (0.22f * std::abs(stride)));
    body.SetLocalRotation(Quat::Euler({5, 0, 7 * stride}));
    body.SetLocalScale(1);
}

// Goes round the list: with two props, the indexes 0 to 4 give first, second, first, second,
// first. The result refers into the landscape, which has to outlive it.
const std::string& PropAt(const Landscape& landscape, std::size_t index) {
    return landscape.props[index % landscape.props.size()];
}

// Stands the model on a globe about the origin, where that direction leaves it.
void Plant(Mesh& mesh, const std::string& model, Vec3 direction, float radius, float scale) {
    // Only the direction of the argument counts, so the lists of places below need no unit
    // vectors.
    const Vec3 up = direction.Normalized();
    mesh.AddMesh(*Models::GetMesh(model), up * radius, Quat::FromTo(Vec3::Up, up), Vec3::One * scale, Color::White);
}

// A level strip, one unit long and `width` wide, that runs forward from the origin.
MeshPtr Strip(float width) {
    auto mesh = std::make_shared<Mesh>();
    // Moving the centred quad half a unit forward makes it run from 0 to 1, and the turn by 90
    // degrees lays it flat.
    mesh->AddMesh(*Primitives::Quad(), Vec3::Forward / 2, Quat::Euler({90, 0, 0}), {width, 1, 1}, Color::White);
    return mesh;
}

}  // namespace

Template Figure(const std::string& model, Models::Livery livery, bool animated) {
    const std::string name = fmt::format("{} {} {} {}", model, livery.main.r, livery.main.g, livery.main.b);
    return {name, [=](SceneObject& root) {
                SceneObject& body = root.AddChild("Body");
                Models::Show(body, model, livery).castShadows = true;
                if (!animated) return;
                auto& animator = body.Add<Animator>();
                animator.states = {{"Idle", Breathe}, {"Run", Waddle}};
                animator.Play("Idle");
            }};
}

Sprite FigureIcon(const std::string& id, const std::string& model, Models::Livery livery) {
    // The right factor applies first: the figure turns by 202 degrees about its height, 22 past a
    // half turn, and is then tipped by 14.
    const Quat threeQuarters = Quat::Euler({-14, 0, 0}) * Quat::Euler({0, 202, 0});
    return Sprite::Portrait(
        "skin " + id, [=] { return Models::GetMesh(model, livery); }, threeQuarters);
}

Sprite ShapeIcon(const std::string& id, const std::vector<Vec2>& outline) {
    std::string points;
    for (const Vec2 point : outline) points += fmt::format("{:.1f},{:.1f} ", point.x, point.y);
    // The view box has the origin in its middle and shows 132 units each way, so an outline that
    // reaches 128 keeps a margin of 4.
    return Sprite::Svg(
        "shape " + id,
        fmt::format(
            R"(<svg width="264" height="264" viewBox="-132 -132 264 264"><polygon fill="#fff" points="{}"/></svg>)",
            points));
}

MaterialPtr StripedTrail(Color color, Color stripe) {
    return Share(
        {.shader = "trail", .colors = {{"_Color", color}, {"_StripeColor", stripe}}, .floats = {{"_Stripes", 0.6f}}});
}

Template Decoration(const std::string& model, bool onBareGround) {
    return {model + (onBareGround ? " on the ground" : " in a territory"), [=](SceneObject& root) {
                SceneObject& prop = root.AddChild("Prop");
                // Models stand along Up, but a decoration's outward direction is Forward.
                prop.SetLocalRotation(Quat::FromTo(Vec3::Up, Vec3::Forward));
                prop.SetLocalScale(DecorationScale);
                // The offset counts in the root's units; the prop's own scale of 1.4 does not
                // enlarge it.
                if (onBareGround) prop.SetLocalPosition(Vec3::Forward * -DecorationHeight);
                Models::Show(prop, model);
            }};
}

MaterialPtr Ground(const Landscape& landscape, float dotsAcross) {
    return Share({.shader = "ground",
                  .colors = {{"_Color", landscape.ground}, {"_Dots", landscape.dots}},
                  .floats = {{"_DotDensity", dotsAcross}}});
}

Sprite LandscapeIcon(const Landscape& landscape) {
    const auto globe = [landscape] {
        constexpr std::array<Vec3, 5> Places{
            {{0, 1, -0.2f}, {0.85f, 0.6f, -0.2f}, {-0.85f, 0.6f, -0.2f}, {0.45f, -0.2f, -0.8f}, {-0.5f, 0.1f, -0.8f}}};
        auto mesh = std::make_shared<Mesh>();
        mesh->AddMesh(Primitives::Sphere(32, 16), {}, {}, Vec3::One * 4, landscape.dots);
        for (std::size_t i = 0; i < Places.size(); ++i) Plant(*mesh, PropAt(landscape, i), Places[i], 1.95f, 0.85f);
        return mesh;
    };
    return Sprite::Portrait("landscape " + landscape.id, globe, {});
}

Template HomeScenery(const Landscape& landscape) {
    return {"SkinBGHome", [landscape](SceneObject& root) {
                constexpr float Radius = 6;
                constexpr float FeetDepth = 0.5f;
                constexpr std::array<Vec3, 6> Places{{{-0.36f, 1, 0.08f},
                                                      {0.38f, 1, 0.05f},
                                                      {0.68f, 1, -0.12f},
                                                      {-0.66f, 1, -0.1f},
                                                      {0.22f, 1, 0.36f},
                                                      {-0.2f, 1, 0.4f}}};
                auto mesh = std::make_shared<Mesh>();
                for (std::size_t i = 0; i < Places.size(); ++i)
                    Plant(*mesh, PropAt(landscape, i), Places[i], Radius - 0.03f, 0.75f);
                SceneObject& props = root.AddChild("Props");
                // The globe's centre lies 6.5 below the root, so its top is 0.5 below. Places off
                // the top sink further: the first one stands at about 5.97 * 0.94 - 6.5 = -0.9.
                props.SetLocalPosition(Vec3::Up * -(Radius + FeetDepth));
                props.Add<MeshRenderer>(mesh, PlainMaterial());
            }};
}

Template MapTile(const Landscape& landscape) {
    return {"Tile " + landscape.id, [landscape](SceneObject& root) {
                constexpr float Length = 30;
                constexpr float PathClearance = 5.8f;
                constexpr int Props = 28;
                SceneObject& ground = root.AddChild("Ground");
                // The strip is 1 long and 4 wide, so the ground becomes 30 long and 120 wide.
                ground.SetLocalScale(Length);
                ground.Add<MeshRenderer>(Strip(4), Ground(landscape, Length));
                root.Add<HomeMapElement>().references.Ground = &ground;

                RandomStream scatter;  // its own, so that a tile always looks the same
                for (int i = 0; i < Props; ++i) {
                    const float side = i % 2 == 0 ? 1 : -1;
                    SceneObject& prop = root.AddChild("Prop");
                    // The half step leaves equal margins at both ends, so the spacing carries on
                    // across tiles laid end to end: the first prop is at 0.54 and the last at
                    // 29.46 of 30. Sideways they stand 5.8 to 12.8 from the middle, which keeps
                    // the path free.
                    prop.SetLocalPosition({side * (PathClearance + scatter.Range(0, 7)), 0,
                                           (static_cast<float>(i) + 0.5f) * Length / Props});
                    prop.SetLocalScale(scatter.Range(1, 1.6f));
                    // Halving the index gives the props of a left and right pair the same model.
                    // With the plain index and two models, each side would show only one of them.
                    Models::Show(prop, PropAt(landscape, i / 2));
                }
            }};
}

Template Streak(const std::string& id, Color color) {
    return {"Streak " + id, [color](SceneObject& root) {
                auto& streak = root.Add<TrailRenderer>();
                streak.color = color.WithAlpha(0.6f);
                streak.seconds = 0.35f;
                streak.startWidth = 0;
                streak.endWidth = 2.2f;
            }};
}

Template Dust(const std::string& id, Color color) {
    return {"Dust " + id, [color](SceneObject& root) {
                // At 14 particles a second that live for 0.6 seconds, about 8 are in the air at a
                // time.
                root.Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                          .playOnEnable = true,
                                                          .rate = 14,
                                                          .lifetime = 0.6f,
                                                          .speed = 3,
                                                          .radius = 0.6f,
                                                          .gravity = 5,
                                                          .size = 0.55f,
                                                          .startColor = color});
            }};
}

}  // namespace frelm::SkinLooks
