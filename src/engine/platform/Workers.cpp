/*
 * Runs submitted work on background threads and lets callers wait for one job or a whole queue.
 * Submit shares a Job::State between the caller's Job and the queue; a thread in Serve runs it and
 * fulfils its promise, which IsDone and Complete watch through the future.
 */
#include "engine/platform/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/scene/Run.h"

namespace frelm {

struct Job::State {
    std::function<void()> work;
    std::promise<void> finish;
    std::future<void> finished = finish.get_future();
};

bool Job::IsDone() const {
    // A Job that was never submitted has no state and counts as done.
    return !_state || _state->finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Job::Complete() const {
    if (_state) _state->finished.wait();
}

struct WorkQueue::State {
    void Serve() {
        std::unique_lock lock(mutex);
        for (;;) {
            workArrived.wait(lock, [this] { return closing || !waiting.empty(); });
            // Closing alone does not end a thread: it leaves only once the queue is empty, so work
            // already submitted still runs.
            if (waiting.empty()) return;
            const auto job = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            try {
                // Taking the function out destroys it, with all it captured, before the job is
                // reported as done.
                std::exchange(job->work, nullptr)();
            } catch (const std::exception& error) {
                Log::Error("A job failed: {}", error.what());
            }
            job->finish.set_value();
            lock.lock();
            if (--unfinished == 0) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable workArrived;
    std::condition_variable idle;
    std::deque<std::shared_ptr<Job::State>> waiting;
    // Jobs waiting plus jobs running; an empty queue alone would not mean idle.
    int unfinished = 0;
    bool closing = false;
    std::vector<std::jthread> threads;  // last, so that they are joined first
};

WorkQueue::WorkQueue(int threads) : _state(std::make_unique<State>()) {
    for (int i = 0; i < threads; ++i) _state->threads.emplace_back([state = _state.get()] { state->Serve(); });
}

WorkQueue::~WorkQueue() {
    // Released at the end of this body, before _state is destroyed and joins the threads, which
    // need the lock to finish.
    const std::scoped_lock lock(_state->mutex);
    _state->closing = true;
    _state->workArrived.notify_all();
}

Job WorkQueue::Submit(std::function<void()> work) {
    Job job;
    job._state = std::make_shared<Job::State>();
    job._state->work = std::move(work);
    const std::scoped_lock lock(_state->mutex);
    _state->waiting.push_back(job._state);
    ++_state->unfinished;
    _state->workArrived.notify_one();
    return job;
}

void WorkQueue::Wait() {
    std::unique_lock lock(_state->mutex);
    _state->idle.wait(lock, [this] { return _state->unfinished == 0; });
}

namespace Workers {
namespace {

struct Queues {
    // Leaves one hardware thread free: 8 give 3 workers, 2 give 1, and an unknown count of 0 also
    // gives 1.
    WorkQueue pool{std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 3)};
    WorkQueue chain{1};
    WorkQueue ownThread{1};
};

}  // namespace

WorkQueue& Pool() {
    return Run::State<Queues>().pool;
}
WorkQueue& Chain() {
    return Run::State<Queues>().chain;
}
WorkQueue& OwnThread() {
    return Run::State<Queues>().ownThread;
}

void WaitForAll() {
    for (WorkQueue* queue : {&Pool(), &Chain(), &OwnThread()}) queue->Wait();
}

}  // namespace Workers
}  // namespace frelm
