#pragma once

#include <functional>
#include <memory>

#include "engine/platform/HandOver.h"
#include "engine/scene/Time.h"

namespace frelm {

// Brings the workers' results to the main thread, never in the frame that asked for them: a run that waits for the
// workers between frames then goes the same way however quick they are.
template <class T>
class WorkResults {
public:
    // For work that begins in this frame. Any thread may call what it gives, even when this is gone.
    std::function<void(T)> Sender() const {
        return [queue = _queue, frame = Time::FrameCount()](T value) { queue->Put({frame, std::move(value)}); };
    }

    std::vector<T> TakeDue() {
        std::vector<T> due;
        for (Result& result : _queue->TakeAll()) {
            if (result.askedIn < Time::FrameCount()) {
                due.push_back(std::move(result.value));
            } else {
                _queue->Put(std::move(result));
            }
        }
        return due;
    }

private:
    struct Result {
        std::int64_t askedIn;
        T value;
    };

    std::shared_ptr<HandOver<Result>> _queue = std::make_shared<HandOver<Result>>();
};

}  // namespace frelm
