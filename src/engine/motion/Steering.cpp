/*
 * Picks the direction an agent should head in by weighing what attracts it against what it should
 * avoid. PerceiveAll gathers the targets of the enabled seek behaviours, together with those of
 * matching environments, into weighted directions. DecidedDirection then scores a ring of headings
 * against them and returns the best. Nothing is kept between calls; the agent's present up axis is
 * all that steadies the choice.
 */
#include "engine/motion/Steering.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace frelm {
namespace {

constexpr int HeadingCount = 24;

struct Percept {
    Vec2 direction;
    float strength;
};

struct Percepts {
    std::vector<Percept> interests;
    std::vector<Percept> dangers;
};

void Perceive(const SeekBehaviour& behaviour, const std::vector<Handle<SceneObject>>& targets, Percepts& percepts) {
    const Vec2 here = behaviour.Object().Position().XY();
    for (const auto& target : targets) {
        if (!target || !target->IsActive()) continue;
        const Vec2 offset = target->Position().XY() - here;
        const float distance = offset.Length();
        // A target at the agent's own place has no direction, and dividing by its distance would
        // give NaN.
        if (distance <= MinDirectionLength) continue;
        if (behaviour.objective == SeekBehaviour::Objective::Interest) {
            percepts.interests.push_back({offset / distance, behaviour.weight});
        } else if (distance >= behaviour.innerRadius && distance < behaviour.outerRadius) {
            // Falls evenly from 1 at the inner radius to 0 at the outer: with radii 1 and 3, a
            // distance of 2 gives 0.5. The range test above implies that outer exceeds inner, so
            // the divisor is above 0.
            const float nearness = (behaviour.outerRadius - distance) / (behaviour.outerRadius - behaviour.innerRadius);
            percepts.dangers.push_back({offset / distance, behaviour.weight * nearness});
        }
    }
}

Percepts PerceiveAll(const SceneObject& agent) {
    Percepts percepts;
    const auto* filter = agent.Get<SteeringFilter>();
    for (const auto& component : agent.Components()) {
        const auto* behaviour = dynamic_cast<const SeekBehaviour*>(component.Get());
        if (!behaviour || !behaviour->IsEnabled()) continue;
        Perceive(*behaviour, behaviour->targets, percepts);
        if (!filter || !filter->perceiver) continue;
        for (const auto& environment : filter->perceiver->environments) {
            // Several environments may share the label, and all of them count. A target perceived
            // twice does no harm, as Score takes the largest value and not the sum.
            if (environment && environment->label == behaviour->environment)
                Perceive(*behaviour, environment->objects, percepts);
        }
    }
    return percepts;
}

// An interest draws a little even from behind, so that a way round a danger is found; a danger lies only ahead.
float Score(Vec2 heading, const Percepts& percepts) {
    // Taking the maximum keeps a crowd of weak targets from outweighing one strong one. An
    // interest of strength 1 scores 1 straight ahead, 0.5 to the side and 0 directly behind.
    float interest = 0;
    for (const Percept& p : percepts.interests)
        interest = std::max(interest, p.strength * (1 + Dot(heading, p.direction)) / 2);
    float danger = 0;
    for (const Percept& p : percepts.dangers) {
        // Squaring narrows the danger to headings close to it: 60 degrees off it keeps a quarter
        // of its strength, and from 90 degrees on nothing.
        const float ahead = std::max(0.0f, Dot(heading, p.direction));
        danger = std::max(danger, p.strength * ahead * ahead);
    }
    return interest - danger;
}

}  // namespace

Vec2 SteeringContext::DecidedDirection() const {
    const Percepts percepts = PerceiveAll(Object());
    const Vec2 current = Object().Up().XY().Normalized();
    // The headings fan out from the strongest interest, so that a clear way is taken exactly.
    const auto strongest = std::ranges::max_element(percepts.interests, {}, &Percept::strength);
    // With no interests max_element returns the end, which must not be dereferenced. Of equally
    // strong ones the first is taken.
    Vec2 heading = strongest == percepts.interests.end() ? current : strongest->direction;
    if (percepts.dangers.empty()) return heading;

    // Of two ways round that are as good, the one nearer the present heading wins, or the agent would dither.
    constexpr float Persistence = 0.05f;
    // The cosine and sine of one step, 360 / 24 = 15 degrees, worked out once and used to turn the
    // heading.
    const Vec2 step{std::cos(2 * Pi / HeadingCount), std::sin(2 * Pi / HeadingCount)};
    Vec2 best = heading;
    // Scores can be negative when danger prevails, so the start must lie below them all.
    float bestScore = -INFINITY;
    for (int i = 0; i < HeadingCount; ++i) {
        const float score = Score(heading, percepts) + Persistence * Dot(heading, current);
        if (score > bestScore) {
            bestScore = score;
            best = heading;
        }
        // Turns the heading counter-clockwise by one step and keeps its length.
        heading = {heading.x * step.x - heading.y * step.y, heading.x * step.y + heading.y * step.x};
    }
    return best;
}

// Returns the first match, or null when no behaviour has the label. The pointer does not own the
// behaviour.
SeekBehaviour* SteeringContext::FindBehaviour(std::string_view label) const {
    for (SeekBehaviour* behaviour : Object().GetAllInChildren<SeekBehaviour>(Search::All)) {
        if (behaviour->label == label) return behaviour;
    }
    return nullptr;
}

}  // namespace frelm
