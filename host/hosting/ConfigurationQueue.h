#pragma once
// Asynchronous configuration steps over one configuration object, run first in, first out. A failing
// step ends the run faulted and leaves the steps after it queued; steps added while it runs are taken in
// the same run. Nothing in the framework creates one; applications may.

#include <deque>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/lang/Task.h"

namespace host {

template <class T>
class ConfigurationQueue {
  public:
    using Step = std::function<lang::Task<void>(T&)>;

    /// Queues a step: a function of the configuration returning a task.
    template <class F>
    requires std::is_same_v<std::invoke_result_t<F&, T&>, lang::Task<void>>
    void Add(F step) { queue_.push_back(Step(std::move(step))); }
    /// Queues a procedure on the configuration as a step that completes at once.
    template <class F>
    requires std::is_void_v<std::invoke_result_t<F&, T&>>
    void Add(F action) {
        queue_.push_back([action = std::move(action)](T& config) mutable {
            action(config);
            return lang::Task<>::CompletedTask();
        });
    }
    size_t Count() const { return queue_.size(); }

    /// Runs the queue over `config`, which must outlive the returned task, as must the queue.
    lang::Task<void> Process(T& config) {
        while (!queue_.empty()) {
            Step step = std::move(queue_.front());
            queue_.pop_front();
            co_await step(config);
        }
    }

  private:
    std::deque<Step> queue_;
};

}  // namespace host
