#pragma once
// Keeps calls into Java legal from any thread. The dispatcher records the engine's main thread when it
// wakes; CheckThreadAttach then attaches a thread that is neither the main thread nor attached already to
// the Java runtime for the length of one call, and detaches it afterwards, also when the call throws.
// Threads the runtime attached itself (its Java thread) and threads an outer CheckThreadAttach attached
// keep their attachment untouched.
//
// Before Initialize every thread counts as the main thread and nothing is attached.
#include <functional>
#include <thread>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace framework {

class ThreadDispatcher final : public engine::Behaviour {
  public:
    /// Creates the hidden persistent object "ThreadDispatcher" with the dispatcher once. Main thread,
    /// with an engine running; a second call does nothing while the dispatcher lives.
    static void Initialize();
    /// The dispatcher, or null.
    static ThreadDispatcher* Instance();
    /// True without a dispatcher, when it has recorded no thread, or when `thread` is the recorded one.
    static bool IsMainThread(std::thread::id thread);
    /// Runs `action`, attached to the Java runtime for its length when the calling thread needs it (see
    /// the file comment). Exceptions of `action` pass to the caller after the detach.
    static void CheckThreadAttach(const std::function<void()>& action);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static void ResetStatics();
};

void DescribeType(lang::TypeBuilder<ThreadDispatcher>& t);

}  // namespace framework
