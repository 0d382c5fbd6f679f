/*
 * Keeps game time and real time as sums in run state: Advance adds a tick of 1 / frameRate to the
 * real one and the scaled tick to the other, and the getters read what it left.
 */
#include "engine/scene/Time.h"

#include <algorithm>

#include "engine/scene/Run.h"

namespace frelm::Time {
namespace {

struct Times {
    double now = 0;
    double realNow = 0;
    float delta = 1.0f / 60;
    float measured = 0;  // none yet
    float scale = 1;
    int frameRate = 60;
    std::int64_t frame = 0;
};

Times& State() {
    return Run::State<Times>();
}

// Not run state: a Freeze may be released after the run has ended.
int freezes = 0;

}  // namespace

double Now() {
    return State().now;
}
float Delta() {
    return State().delta;
}
double RealNow() {
    return State().realNow;
}
float RealDelta() {
    return 1.0f / static_cast<float>(State().frameRate);
}
std::int64_t FrameCount() {
    return State().frame;
}
float MeasuredDelta() {
    return State().measured > 0 ? State().measured : RealDelta();
}
void SetMeasuredDelta(float seconds) {
    State().measured = seconds;
}
float Scale() {
    return State().scale;
}
void SetScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}
float EffectiveScale() {
    return freezes > 0 ? 0 : Scale();
}
int TargetFrameRate() {
    return State().frameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    // At least 1, since Advance and RealDelta divide by it.
    State().frameRate = std::max(framesPerSecond, 1);
}

Freeze::Freeze() {
    // A count, so that Freezes may overlap: with two alive, the end of one leaves 1 and game time
    // still stands.
    ++freezes;
}
Freeze::~Freeze() {
    --freezes;
}

void Advance() {
    Times& times = State();
    const double tick = 1.0 / times.frameRate;
    ++times.frame;
    times.realNow += tick;
    times.now += tick * EffectiveScale();
    // At 60 frames per second and scale 0.5 this is 1/120.
    times.delta = static_cast<float>(tick * EffectiveScale());
}

}  // namespace frelm::Time
