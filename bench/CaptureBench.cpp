/*
 * Times the closing of one outing against one large territory, first as a whole Capture::Close and
 * then as Capture::Repair alone. Both build the same territory and walk the same path before the
 * timed loop, so the two figures can be compared.
 */
#include <benchmark/benchmark.h>

#include "support/FlatFigures.h"

namespace frelm {
namespace {

using namespace Figures;

// A disc of 2,000 points, with a waver such as steering leaves.
Territory LargeTerritory() {
    PointList outline;
    for (int i = 0; i < 2000; ++i) {
        // 2,000 steps of Pi / 1000 make one full turn, and the last point stops a step short of
        // the first, so no point is doubled. The radius runs from 0.24 to 0.26 in 40 waves of 50
        // points each.
        const float angle = static_cast<float>(i) * Pi / 1000;
        outline.push_back(Surface(Vec2{0.5f, 0.5f} +
                                  Vec2{std::cos(angle), std::sin(angle)} * (0.25f + 0.01f * std::sin(40 * angle))));
    }
    return {{outline}};
}

// An open path: its ends lie 25 from (50, 50), a quarter turn apart.
const std::vector<Vec2> Outing{{75, 50}, {90, 50}, {90, 85}, {50, 85}, {50, 75}};

void CaptureWithCheck(benchmark::State& state) {
    const Territory before = LargeTerritory();
    const Capture::Outing outing = OutingAlong(before, Outing);
    for ([[maybe_unused]] auto _ : state)
        state.counters["repaired"] = Capture::Close(before, outing, Surface)->repaired;
}
BENCHMARK(CaptureWithCheck)->Unit(benchmark::kMillisecond);

void CaptureRepair(benchmark::State& state) {
    const Territory before = LargeTerritory();
    const TrailPieces trail = Walk(Outing);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Capture::Repair(before, trail, Surface));
}
BENCHMARK(CaptureRepair)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace frelm
