#pragma once
// Private to the engine library: the running routines of the world, in start order, and the passes that
// resume them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/time/Routine.h"

namespace engine {

class Behaviour;

namespace detail {

struct RoutineState {
    uint64_t id = 0;
    Routine::Handle handle;
    Behaviour* owner = nullptr;            ///< routines stop before their owner goes
    std::string name;                      ///< set when started by name
    RoutineState* nestedParent = nullptr;  ///< the routine running this one as its nested part
    RoutineState* nestedChild = nullptr;
    std::exception_ptr* parentError = nullptr;  ///< where a nested failure goes
    RoutineState* waitingOn = nullptr;          ///< the routine this one waits for (nested or by handle)
    std::vector<std::weak_ptr<RoutineState>> waiters;  ///< routines waiting for this one by handle
    int suspendedFrame = 0;
    uint64_t suspendSeq = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

class RoutineRunner {
  public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner() { Clear(); }

    /// Registers the routine and runs its first step. Null for an empty routine.
    std::shared_ptr<RoutineState> Start(Behaviour* owner, Routine routine, std::string name);
    /// Starts `child` as the nested part of `parent`; false when `parent` should go on at once.
    bool StartNested(RoutineState* parent, Routine child, std::exception_ptr* error);
    /// Makes `waiter` wait for `target`; false when `target` has already ended.
    bool Await(RoutineState* waiter, RoutineState* target);
    /// Ends the routines (and their nested parts) together, so ending one resumes none of the others that
    /// wait for it; a frame is destroyed at once unless it is running, then when it suspends.
    void Stop(std::vector<RoutineState*> states);
    /// Resumes routines whose next-frame, time or predicate wait is over, in start order.
    void RunPass();
    /// Resumes routines waiting for the end of the frame.
    void RunEndOfFramePass();
    /// Ends everything without resuming anything (shutdown).
    void Clear();
    size_t Count() const;

  private:
    void Resume(RoutineState* state);
    void Finish(RoutineState* state);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> list_;
    uint64_t nextId_ = 1;
    uint64_t seq_ = 0;
};

}  // namespace detail
}  // namespace engine
