#pragma once
// Private to the advertising module. Hands calls made on other threads to the main thread, in the order
// they arrived. Ad networks report on their own callback threads; the advertising manager, its controllers
// and the callers' callbacks keep main-thread state, so every report reaches them through one inbox.
//
// On the main thread a call runs at once, after whatever was waiting; from any other thread it is queued
// and the queue is run by the Scheduler's next pass. A call made while the queue is being run waits for its
// turn, so calls never nest. A call that throws is logged and the rest still run.

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace services {

class MainThreadInbox {
  public:
    /// The constructing thread is the main thread.
    MainThreadInbox();
    MainThreadInbox(const MainThreadInbox&) = delete;
    MainThreadInbox& operator=(const MainThreadInbox&) = delete;

    /// Runs `call` on the main thread (see the file comment). Safe from any thread.
    void Deliver(std::function<void()> call);
    /// True on the thread that made the inbox.
    bool IsMainThread() const { return std::this_thread::get_id() == state_->owner; }

  private:
    struct State {
        std::thread::id owner;
        std::mutex mutex;
        std::deque<std::function<void()>> calls;
        bool running = false;  ///< the main thread is running the queue
        bool posted = false;   ///< a run is scheduled
    };

    static void Run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> state_;
};

}  // namespace services
