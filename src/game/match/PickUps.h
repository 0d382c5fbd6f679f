#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace frelm {

// Worth one coin to the player. Left alone, it shrinks away after 10 to 15 s.
class Coin : public Component {
public:
    // Rests it over that point of the planet, for that place of the flat world.
    void Init(Vec2 flatPosition, Vec3 ground, Vec3 normal);
    // Throws it up from where it is, to land on the planet.
    void Eject(Vec3 velocity);
    Vec2 UvCoordinate() const { return _uvcoordinate; }  // flat, in spite of its name

    void Magnetise() { _magnetised = true; }
    // Pays when its rise ends. False when it is being collected already.
    bool Collect(bool sound);

    void OnFirstFrame() override;
    void Update() override;
    void OnDestroy() override;

private:
    Vec2 _uvcoordinate;
    Vec3 _velocity;
    RoutineHandle _routine;
    Tween _tween;
    bool _collect = false;
    bool _magnetised = false;
};

// A gem that starts a fever. Pooled; it goes back by itself.
class FeverBonus : public Component {
public:
    void Init();
};

}  // namespace frelm
