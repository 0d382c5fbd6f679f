#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace frelm {

// A smooth path through points in its object's space. A place on it is a "percent", 0 at the start and 1 at the end.
class Spline : public Component {
public:
    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points);

    float Length() const { return _distances.empty() ? 0 : _distances.back(); }
    // The percent reached by going that far from the start; stops at the ends.
    double Travel(float distance) const;
    // In the world.
    Vec3 EvaluatePosition(double percent) const;

private:
    Vec3 LocalPosition(double percent) const;

    std::vector<Vec3> _points;
    std::vector<float> _distances;  // from the start, at even steps of percent
};

// While enabled, carries its object along a spline.
class SplineFollower : public Component {
public:
    Handle<Spline> spline;
    float followSpeed = 0;  // units a second
    Event<> MotionApplied;  // after each frame's move

    void SetDistance(float distance);
    void Update() override;

private:
    float _distance = 0;
};

}  // namespace frelm
