#pragma once

#include <cstdint>

// Game time follows the time scale; real time does not. Both advance by whole frames and never read a clock.
namespace frelm::Time {

double Now();  // seconds since the run began
float Delta();
double RealNow();
float RealDelta();
std::int64_t FrameCount();

// The real length of a frame as the frame loop last measured it: from one picture to the next. The tick, until the
// loop measures one and wherever nothing does.
float MeasuredDelta();
void SetMeasuredDelta(float seconds);

float Scale();
void SetScale(float scale);
// The scale, or 0 under a Freeze.
float EffectiveScale();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Holds game time still while it exists, whatever the scale is set to meanwhile.
class Freeze {
public:
    Freeze();
    ~Freeze();
    Freeze(const Freeze&) = delete;
    Freeze& operator=(const Freeze&) = delete;
};

// Moves both times on by one frame. For the frame loop.
void Advance();

}  // namespace frelm::Time
