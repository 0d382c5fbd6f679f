#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

// Context steering in the x-y plane: every heading is scored by the interest and the danger that lie that way.
namespace frelm {

// A labelled group of objects that every agent of the scene can perceive.
class SteeringEnvironment : public Component {
public:
    std::string label;
    std::vector<Handle<SceneObject>> objects;
};

class SteeringPerceiver : public Component {
public:
    std::vector<Handle<SteeringEnvironment>> environments;
};

// Gives the seek behaviours of its object sight of a perceiver's environments.
class SteeringFilter : public Component {
public:
    Handle<SteeringPerceiver> perceiver;
};

// Draws its object towards its targets, or warns it off them. Inactive and destroyed targets do not count.
class SeekBehaviour : public Component {
public:
    enum class Objective { Interest, Danger };

    std::string label;
    Objective objective = Objective::Interest;
    std::vector<Handle<SceneObject>> targets;
    std::string environment;  // the label of the environment whose objects are targets too
    float weight = 1;
    // A danger weighs most at the inner radius and nothing at the outer; one nearer than the inner is behind the agent
    // already, and is ignored. An interest draws from any distance.
    float innerRadius = 0;
    float outerRadius = 3;
};

// Weighs the seek behaviours of its object against each other.
class SteeringContext : public Component {
public:
    // Of length 1, worked out on each call. With nothing in sight, the object's up axis.
    Vec2 DecidedDirection() const;

    SeekBehaviour* FindBehaviour(std::string_view label) const;
};

}  // namespace frelm
