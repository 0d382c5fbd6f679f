#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Event.h"

namespace frelm {

// An event that any thread may join, leave and raise. Subscribers run on the raising thread, in the order in which they
// joined; one that leaves while it is being raised is still called that time.
template <class... Args>
class SharedEvent {
public:
    struct Subscriber {
        SubscriptionId id;
        std::string name;
        std::function<void(Args...)> callback;
    };

    // The name is only for the log.
    SubscriptionId Add(std::function<void(Args...)> callback, std::string name = {}) {
        const std::scoped_lock lock(_mutex);
        _subscribers.push_back({++_lastId, std::move(name), std::move(callback)});
        return _lastId;
    }

    void Remove(SubscriptionId id) {
        const std::scoped_lock lock(_mutex);
        std::erase_if(_subscribers, [id](const Subscriber& subscriber) { return subscriber.id == id; });
    }

    std::vector<Subscriber> Subscribers() const {
        const std::scoped_lock lock(_mutex);
        return _subscribers;
    }

    void Raise(Args... args) const {
        for (const Subscriber& subscriber : Subscribers()) subscriber.callback(args...);
    }

private:
    mutable std::mutex _mutex;
    std::vector<Subscriber> _subscribers;
    SubscriptionId _lastId = 0;
};

}  // namespace frelm
