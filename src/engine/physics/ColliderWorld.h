/*
 * Keeps the enabled colliders of one kind in a list per layer, answers queries from those lists,
 * and in the physics phase works out which triggers have begun or ceased to touch something. The
 * Trigger hooks at the bottom keep the lists current, and each collider stores its layer and index
 * so that it can be taken out without a search. A step gathers sensors and neighbours before it
 * raises events, because handlers may change the lists.
 */
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "engine/physics/Trigger.h"
#include "engine/scene/Run.h"
#include "engine/scene/SceneObject.h"

namespace frelm {

// The running colliders of one kind, by layer, and their trigger step. Private to the physics module.
template <class C>
class ColliderWorld {
public:
    static ColliderWorld& Get() { return Run::State<ColliderWorld>(); }

    ColliderWorld() {
        Run::On(Run::Phase::Physics).Subscribe([this] { Step(); });
    }

    void Add(C& collider) {
        collider._listedLayer = collider.Object().GetLayer();
        auto& list = _layers[collider._listedLayer.Index()];
        collider._listedAt = list.size();
        list.push_back(&collider);
    }

    // The last collider of the list fills the gap, which needs no search but scrambles the order;
    // Select and Step sort by Id for that reason. The layer is the one Add stored, since the
    // object's own may have changed.
    void Remove(C& collider) {
        auto& list = _layers[collider._listedLayer.Index()];
        list.back()->_listedAt = collider._listedAt;
        list[collider._listedAt] = list.back();
        list.pop_back();
    }

    // Clearing the lowest set bit each time, a mask of 0b1010 visits layer 1, then 3. `visit` must
    // not enable, disable or relayer a collider, as that alters the vector being walked.
    template <class Visit>
    void ForEach(LayerMask layers, Visit visit) const {
        for (std::uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) {
            for (C* collider : _layers[std::countr_zero(bits)]) {
                if (!collider->IsDoomed()) visit(*collider);
            }
        }
    }

    // Those that pass the test, in order of creation.
    template <class Test>
    std::vector<C*> Select(LayerMask layers, Test test) const {
        std::vector<C*> selected;
        ForEach(layers, [&](C& collider) {
            if (test(collider)) selected.push_back(&collider);
        });
        std::ranges::sort(selected, {}, &C::Id);
        return selected;
    }

private:
    using Box = std::remove_cvref_t<decltype(std::declval<C>().GetBounds())>;

    struct Sensor {
        C* collider;
        Box box;
        std::vector<C*> near;
    };

    // Nothing is freed before the frame's destruction step, so plain pointers are safe through all the callbacks.
    void Step() {
        std::vector<Sensor> sensors;
        ForEach(LayerMask::All(), [&](C& collider) {
            if (collider.senses.bits != 0) sensors.push_back({&collider, collider.GetBounds(), {}});
        });
        FindNeighbours(sensors);
        std::ranges::sort(sensors, {}, [](const Sensor& sensor) { return sensor.collider->Id(); });
        for (Sensor& sensor : sensors) {
            std::ranges::sort(sensor.near, {}, &C::Id);
            ReportExits(*sensor.collider);
            ReportEntries(*sensor.collider, sensor.near);
        }
    }

    // Sweeps along x, so that each collider is held against only the sensors beside it.
    void FindNeighbours(std::vector<Sensor>& sensors) const {
        const auto left = [](const Sensor& sensor) { return sensor.box.min.x; };
        std::ranges::sort(sensors, {}, left);
        LayerMask sensed;
        float widest = 0;
        for (const Sensor& sensor : sensors) {
            sensed = sensed | sensor.collider->senses;
            widest = std::max(widest, sensor.box.max.x - sensor.box.min.x);
        }
        ForEach(sensed, [&](C& other) {
            const Box& box = other.GetBounds();
            // A sensor that starts more than `widest` to the left of this box ends before it. With
            // widest 2 and a box from x 5 to 6, only sensors starting between 3 and 6 are tested.
            auto sensor = std::ranges::lower_bound(sensors, box.min.x - widest, {}, left);
            for (; sensor != sensors.end() && sensor->box.min.x <= box.max.x; ++sensor) {
                if (sensor->box.Overlaps(box) && sensor->collider != &other &&
                    sensor->collider->senses.Contains(other._listedLayer)) {
                    sensor->near.push_back(&other);
                }
            }
        });
    }

    static void ReportExits(C& sensor) {
        // IsSolid is asked again on each round, and a contact is erased before its event, since a
        // handler may disable the sensor and so clear `_contacts`. After an erase `i` stays, as
        // the next contact has moved into its place.
        for (std::size_t i = 0; i < sensor._contacts.size() && sensor.IsSolid();) {
            C* other = sensor._contacts[i].other.Get();
            // A changed count means that the other was disabled and enabled again since; the old
            // contact is then dropped without Exited, and ReportEntries can enter it anew.
            const bool present = other && other->IsSolid() && other->_enableCount == sensor._contacts[i].enableCount;
            if (present && sensor.senses.Contains(other->_listedLayer) && sensor.Touches(*other)) {
                ++i;
                continue;
            }
            sensor._contacts.erase(sensor._contacts.begin() + static_cast<std::ptrdiff_t>(i));
            if (present) sensor.Exited.Raise(*other);
        }
    }

    static void ReportEntries(C& sensor, const std::vector<C*>& near) {
        for (C* other : near) {
            const bool known =
                std::ranges::any_of(sensor._contacts, [other](const auto& c) { return c.other == other; });
            // An earlier handler in this step may have disabled either one, so both are checked
            // just before the event.
            if (known || !sensor.IsSolid() || !other->IsSolid() || !sensor.Touches(*other)) continue;
            sensor._contacts.push_back({other, other->_enableCount});
            sensor.Entered.Raise(*other);
        }
    }

    std::array<std::vector<C*>, 32> _layers;
};

template <class Self>
void Trigger<Self>::OnEnable() {
    ++_enableCount;
    ColliderWorld<Self>::Get().Add(static_cast<Self&>(*this));
}

template <class Self>
void Trigger<Self>::OnDisable() {
    _contacts.clear();
    ColliderWorld<Self>::Get().Remove(static_cast<Self&>(*this));
}

template <class Self>
void Trigger<Self>::OnLayerChanged() {
    // A collider that is not running is in no list; Add reads its layer once it is enabled.
    if (!IsRunning()) return;
    ColliderWorld<Self>::Get().Remove(static_cast<Self&>(*this));
    ColliderWorld<Self>::Get().Add(static_cast<Self&>(*this));
}

// Nearest first; of two at one distance, the older collider.
template <class Hit>
bool IsNearer(const Hit& a, const Hit& b) {
    return std::pair(a.distance, a.collider->Id()) < std::pair(b.distance, b.collider->Id());
}

}  // namespace frelm
