/*
 * Lends out reusable match objects, one pool for each kind, through a shared instance set in
 * OnCreate. The pool handles must be filled before a getter is called. A gem is also initialised
 * as it is lent, which starts the countdown to its deactivation.
 */
#pragma once

#include "game/match/PickUps.h"
#include "game/territory/TrailCollider.h"
#include "kit/ObjectPool.h"

namespace frelm {

// The match's pools. What they lend comes back by being deactivated.
class PoolManager : public Component {
public:
    static inline Handle<PoolManager> instance;

    Handle<ObjectPool> TrailObstaclePool;
    Handle<ObjectPool> DestinationObjectPool;
    Handle<ObjectPool> TrailColliderPool;
    Handle<ObjectPool> GemPool;

    SceneObject& GetTrailObstacle() const { return TrailObstaclePool->GetNext(); }
    SceneObject& GetDestinationObject() const { return DestinationObjectPool->GetNext(); }
    TrailCollider& GetTrailCollider() const { return TrailColliderPool->GetNext<TrailCollider>(); }
    FeverBonus& GetGem() const {
        auto& gem = GemPool->GetNext<FeverBonus>();
        gem.Init();
        return gem;
    }

    void OnCreate() override { instance = this; }
};

}  // namespace frelm
