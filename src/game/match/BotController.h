#pragma once

#include <deque>
#include <optional>

#include "engine/motion/Steering.h"

namespace frelm {

class Character;
class FlatZone;
class MirrorCharacter;

// The scene's perceiver, and the dangers that all bots share.
class SteeringManager : public Component {
public:
    static inline Handle<SteeringManager> Instance;

    Handle<frelm::SteeringPerceiver> SteeringPerceiver;
    Handle<SteeringEnvironment> dangerEnvironment;

    void AddDanger(SceneObject& object) const { dangerEnvironment->objects.emplace_back(object); }
    void RemoveDanger(SceneObject& object) const;
    void OnCreate() override { Instance = this; }
};

// A bot's brain. It plans in the flat world: out of its home zone, a short wander, and back. Now and then it looks
// round for the player's trail, and goes to cross it.
class BotController : public Component {
public:
    Vec2 GetCurrentDestination() const { return _pointToReach; }
    bool IsHunting() const { return _hunting; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void Update() override;
    void OnDestroy() override;

private:
    void GetPointToReach();
    Vec2 GetDirection() const;
    void ChooseDestinations();
    Vec2 ChooseRandomZoneDest();
    void CheckHunting();
    std::optional<Vec2> RaycastHunting(Vec2 direction, float length) const;
    void SetDestination(Vec2 place);
    void ClearDestination();
    void AddObstacle();
    void RemoveObstacles();

    Handle<Character> _owner;
    Handle<MirrorCharacter> _owner2d;
    Handle<FlatZone> _zone;
    Handle<SteeringContext> _aimContext;
    Handle<SeekBehaviour> _interestEnvironment;
    Handle<SeekBehaviour> _dangerEvironment;
    std::deque<Vec2> _waypoints;
    Vec2 _pointToReach;
    double _giveUpAt = 0;
    int _trailFrameCount = 0;
    int _framesToHuntCheck = 0;
    bool _hunting = false;
    bool _nextWaypoingIsHunting = false;
};

}  // namespace frelm
