#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Handle.h"

namespace frelm {

// Names one subscription of one event; 0 names none.
using SubscriptionId = int;

// Calls its subscribers in the order in which they joined. They may join or leave while it is being raised: one that
// left is not called, one that joined waits for the next time. Main thread only.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    // The subscription ends with its owner, so the callback may capture `this`.
    SubscriptionId Subscribe(const Tracked& owner, Callback callback) {
        return Add(Lifeline(owner), std::move(callback));
    }
    // The subscription stands until Unsubscribe.
    SubscriptionId Subscribe(Callback callback) { return Add({}, std::move(callback)); }

    void Unsubscribe(SubscriptionId id) {
        RemoveIf([id](const Subscriber& s) { return s.id == id; });
    }
    void Unsubscribe(const Tracked& owner) {
        RemoveIf([&owner](const Subscriber& s) { return s.owner.IsOwnedBy(owner); });
    }
    void Clear() {
        RemoveIf([](const Subscriber&) { return true; });
    }

    void Raise(Args... args) const {
        const auto subscribers = _subscribers;  // a callback may change the list, or free this event
        for (const auto& subscriber : subscribers) {
            if (!subscriber->left && !subscriber->owner.IsCut()) subscriber->callback(args...);
        }
    }

private:
    struct Subscriber {
        SubscriptionId id;
        Lifeline owner;
        Callback callback;
        bool left = false;
    };

    SubscriptionId Add(Lifeline owner, Callback callback) {
        RemoveIf([](const Subscriber& s) { return s.owner.IsCut(); });
        _subscribers.push_back(
            std::make_shared<Subscriber>(Subscriber{++_lastId, std::move(owner), std::move(callback)}));
        return _lastId;
    }

    template <class Test>
    void RemoveIf(Test test) {
        std::erase_if(_subscribers, [&test](const auto& s) { return s->left = test(*s); });
    }

    std::vector<std::shared_ptr<Subscriber>> _subscribers;
    SubscriptionId _lastId = 0;
};

}  // namespace frelm
