/*
 * Times the building of world meshes: a triangulated slab, a trail ribbon and a dug trench. Each
 * benchmark sets up its scene untimed and then times one small operation. The ribbon and the
 * trench are first grown to the size asked for, by the same lambda that is timed afterwards.
 */
#include <benchmark/benchmark.h>

#include "game/match/Character.h"
#include "game/match/SpawnManager.h"
#include "game/territory/MirrorCharacter.h"
#include "game/world/Dig.h"
#include "game/world/Trail3D.h"
#include "game/world/Zone3D.h"
#include "playtest/Playtest.h"
#include "scenes/match/WorldTemplates.h"
#include "support/LogCapture.h"
#include "support/PlanetFixture.h"

namespace frelm {
namespace {

// A worker's time for one slab. The zone's size goes with its outline, whose points are as far apart as in play.
void Slab(benchmark::State& state) {
    const auto points = static_cast<int>(state.range(0));
    const PlanetManager& planets = SelectFirstWorld();
    // Of the two sizes registered below, 200 takes the small ellipse and 2000 the large one.
    const Vec2 radii = points <= 200 ? Vec2{5, 10} : Vec2{30, 35};
    const Triangulation2DParameters request{
        std::make_shared<VertexList>(VectorToVertex(planets.actualPlanetObject->Data->PlanetPoints)),
        VectorToVertex(FlatEllipse({50, 50}, radii, points))};
    for ([[maybe_unused]] const auto round : state) benchmark::DoNotOptimize(Triangulate2D(request));
    // Comes after the loop, so its time does not count.
    Run::Shutdown();
}
BENCHMARK(Slab)->ArgName("points")->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// One more section on a ribbon that has that many already.
void RibbonSection(benchmark::State& state) {
    SceneObject::Create("CustomPool").Add<CustomPool>();
    Run::Step();
    Trail3D& trail = *Instantiate(TrailTemplate()).Get<Trail3D>();
    std::vector<Trail3D::PointRotation> next(1);
    // The list keeps its one element and only the point moves on, 0.4 along z a call, so the loop
    // does not pay for building a list.
    const auto extend = [&] {
        next.front().Point.z += 0.4f;
        trail.RedrawFromList(next);
    };
    for (auto i = state.range(0); i > 0; --i) extend();
    for ([[maybe_unused]] const auto round : state) extend();
    Run::Shutdown();
}
// Timed rounds add sections too, so the fixed count bounds the growth: 100 ends at 1,100 and 6000
// at 7,000. The figure is the mean over that stretch.
BENCHMARK(RibbonSection)->ArgName("sections")->Arg(100)->Arg(6000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// The same for a trench with both its walls.
void TrenchSection(benchmark::State& state) {
    // Declared before the game, so it is destroyed after it and outlasts the game's own teardown.
    const LogCapture quiet;
    Playtest game({.seed = 1});
    game.Execute("press play");
    game.Execute("until /contestants/0/score > 0");
    // Takes the first of the player's zones, so there must be one by now; the wait for a score
    // comes before it for that reason.
    Dig dig(*Player().references.MirrorCharacter->Zones().front(), SceneObject::Create("trench"));
    Dig::Step step{Vec3::Zero, Vec3::Up, Vec3::Right};
    dig.CreateTop(step);
    for (const DigSide side : {DigSide::Left, DigSide::Right}) dig.CreateSide(side, Vec3::Zero);
    // The step is kept between calls, so each point lies 0.4 beyond the last, with the same
    // directions.
    const auto extend = [&] {
        step.position.z += 0.4f;
        dig.AddPoint(step);
    };
    for (auto i = state.range(0); i > 0; --i) extend();
    for ([[maybe_unused]] const auto round : state) extend();
}
BENCHMARK(TrenchSection)->ArgName("sections")->Arg(100)->Arg(6000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace frelm
