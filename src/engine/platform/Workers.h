#pragma once

#include <functional>
#include <memory>

namespace frelm {

// A piece of work that was handed to a WorkQueue.
class Job {
public:
    bool IsDone() const;
    void Complete() const;  // waits for it

private:
    friend class WorkQueue;
    struct State;
    std::shared_ptr<State> _state;
};

// Threads that take work in the order of submission: with one thread, a chain in which each job follows the last. A job
// that throws is logged. Destruction finishes all the work and joins the threads.
class WorkQueue {
public:
    explicit WorkQueue(int threads);
    ~WorkQueue();

    Job Submit(std::function<void()> work);
    void Wait();

private:
    struct State;
    std::unique_ptr<State> _state;
};

// The run's workers. What they use must be their own copy, or outlive the run. Call these from the main thread.
namespace Workers {

WorkQueue& Pool();
WorkQueue& Chain();
// For a long piece of work that should hold up neither.
WorkQueue& OwnThread();

// Waiting before each frame makes a run independent of how fast the workers are.
void WaitForAll();

}  // namespace Workers
}  // namespace frelm
