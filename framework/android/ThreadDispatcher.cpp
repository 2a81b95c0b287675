/*
 * Remembers which thread is the main one and attaches other threads to the Java runtime around an
 * action. Initialize creates a hidden, persistent object whose Awake records the thread id.
 * CheckThreadAttach compares the calling thread with it. The shared state sits behind one mutex,
 * which is not held while an action runs.
 */
#include "framework/android/ThreadDispatcher.h"

#include <atomic>
#include <mutex>
#include <optional>

#include "framework/services/ComponentFactory.h"
#include "framework/util/StaticState.h"
#include "platform/android/JavaRuntime.h"
#include "platform/engine/core/GameObject.h"

namespace framework {

namespace {

// Read from any thread (every Java call asks), written on the main thread.
struct DispatcherState {
    std::mutex mutex;
    // Not owned: the component belongs to its game object, and OnDestroy clears this pointer.
    ThreadDispatcher* instance = nullptr;
    // Empty until Awake has run.
    std::optional<std::thread::id> mainThread;
};

DispatcherState& State() {
    // Constructed on first use, so it is ready even for calls made during static initialisation.
    static DispatcherState state;
    return state;
}

// Detaches on scope exit, so a throwing action still leaves the thread as it found it.
class AttachScope {
  public:
    explicit AttachScope(android::JavaRuntime& runtime) : runtime_(runtime) {
        runtime_.AttachCurrentThread();
    }
    ~AttachScope() { runtime_.DetachCurrentThread(); }
    AttachScope(const AttachScope&) = delete;
    AttachScope& operator=(const AttachScope&) = delete;

  private:
    android::JavaRuntime& runtime_;
};

}  // namespace

void DescribeType(lang::TypeBuilder<ThreadDispatcher>& t) {
    t.Named("Modules.Android.ThreadDispatcher")
        .Base<engine::Behaviour>()
        .Attribute(ComponentFactory::Key, ComponentFactory::For<ThreadDispatcher>());
}

void ThreadDispatcher::Initialize() {
    {
        // Released before the object is created, because Awake takes the same non-recursive mutex
        // and would deadlock if AddComponent ran it under the lock.
        std::lock_guard lock(State().mutex);
        if (State().instance) return;
    }
    StaticState::Register(&ThreadDispatcher::ResetStatics);
    engine::GameObject* object = engine::GameObject::Create("ThreadDispatcher");
    object->SetHideFlags(engine::HideFlags::HideAndDontSave);
    engine::Object::DontDestroyOnLoad(object);
    ThreadDispatcher* dispatcher = object->AddComponent<ThreadDispatcher>();
    std::lock_guard lock(State().mutex);
    State().instance = dispatcher;
}

ThreadDispatcher* ThreadDispatcher::Instance() {
    std::lock_guard lock(State().mutex);
    return State().instance;
}

bool ThreadDispatcher::IsMainThread(std::thread::id thread) {
    std::lock_guard lock(State().mutex);
    // Without a dispatcher or a recorded id, any thread counts as the main one, so
    // CheckThreadAttach runs its action without attaching.
    if (!State().instance || !State().mainThread) return true;
    return *State().mainThread == thread;
}

void ThreadDispatcher::CheckThreadAttach(const std::function<void()>& action) {
    android::JavaRuntime* runtime = android::JavaRuntime::TryCurrent();
    // A thread that is already attached is left alone; otherwise the scope below would detach it
    // while its owner still relies on the attachment.
    if (!runtime || IsMainThread(std::this_thread::get_id()) || runtime->IsAttached()) {
        action();
        return;
    }
    AttachScope attached(*runtime);
    action();
}

void ThreadDispatcher::Awake() {
    std::lock_guard lock(State().mutex);
    // Takes the calling thread as the main one, so the component must be created there.
    State().mainThread = std::this_thread::get_id();
}

void ThreadDispatcher::OnDestroy() {
    std::lock_guard lock(State().mutex);
    // Only the registered dispatcher clears the state; destroying another instance must not
    // unregister it.
    if (State().instance == this) {
        State().instance = nullptr;
        State().mainThread.reset();
    }
}

void ThreadDispatcher::ResetStatics() {
    std::lock_guard lock(State().mutex);
    State().instance = nullptr;
    State().mainThread.reset();
}

}  // namespace framework
