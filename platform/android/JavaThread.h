#pragma once
// The Java side's own thread: one long-lived worker on which the makers' library delivers its callbacks,
// as Android delivers them off the engine's thread. Work runs one item at a time, in posting order. An
// exception escaping an item is logged as uncaught on the Java thread and the next item runs.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace android {

class JavaThread {
  public:
    /// Log category of the uncaught-exception lines.
    static constexpr const char* LogCategory = "JavaThread";

    /// Starts the thread.
    JavaThread();
    /// Stop().
    ~JavaThread();
    JavaThread(const JavaThread&) = delete;
    JavaThread& operator=(const JavaThread&) = delete;

    /// Queues `work`. Safe from any thread, the Java thread included. After Stop the work is dropped.
    /// An empty function throws lang::ArgumentNullException.
    void Post(std::function<void()> work);
    /// Runs `work` on the Java thread and returns when it is done (at once, inline, on the Java thread
    /// itself), so the caller stays parked meanwhile. Work that waits for the caller's thread deadlocks.
    void Send(std::function<void()> work);
    /// Returns when nothing is queued or running. For tests; on the Java thread it throws
    /// lang::InvalidOperationException, as it would wait for itself.
    void WaitUntilIdle();
    /// Lets the running item finish, drops what is queued and joins. Not on the Java thread itself.
    void Stop();

    bool IsCurrent() const { return std::this_thread::get_id() == id_; }
    std::thread::id Id() const { return id_; }

  private:
    void Loop();
    static void RunLogged(const std::function<void()>& work);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool running_ = false;  ///< an item is running
    bool stopping_ = false;
    std::thread thread_;
    std::thread::id id_;
};

}  // namespace android
