#pragma once
// The Java runtime of this desktop's device: Java classes by full name, implemented in C++
// (JavaClassDefinition), reached through JavaClass handles and JavaObject instances; proxies that let
// C++ objects implement Java interfaces (JavaProxy); the attachment of native threads; and the Java
// thread on which the Java side delivers its callbacks.
//
// Threads, as a phone has them: the thread that creates the runtime is the main thread and is attached;
// the Java thread is the runtime's own and is attached; any other thread must attach itself
// (AttachCurrentThread) before it opens a class or calls Java, and detach before it ends. A call from a
// thread that is not attached throws lang::InvalidOperationException, the fault it would be on a phone.
//
// For tests: every call can be answered by a script instead of the class's own body (the call's types are
// still checked), and every class lookup, call and field read is recorded with its arguments, thread and
// whether that thread was attached. Attach and detach are kept in a history. Records hold their
// arguments, proxies included, until ClearCalls or the runtime goes.
//
// One runtime runs at a time; the running one is Current(). android::Device creates the runtime with the
// device's classes; a test of the runtime alone creates one directly.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaThread.h"
#include "platform/android/JavaValue.h"

namespace android {

enum class JavaCallKind { FindClass, StaticMethod, Method, StaticField };

/// One recorded use of the runtime.
struct JavaCall {
    JavaCallKind kind = JavaCallKind::StaticMethod;
    std::string className;
    std::string name;       ///< method or field; empty for FindClass
    std::string signature;  ///< as sent: "(Ljava/lang/String;Z)V" for a call, the type for a field read
    JavaArgs args;
    std::thread::id thread;
    bool attached = false;  ///< whether the calling thread was attached
};

/// One attach or detach of a native thread (the main and Java threads never appear: they stay attached).
struct AttachEvent {
    std::thread::id thread;
    bool attached = false;  ///< true: attached; false: detached
};

class JavaRuntime {
  public:
    /// Answers a call in place of the method's body; gets the call's arguments.
    using ScriptHandler = std::function<JavaValue(const JavaArgs& args)>;

    /// Log category of the runtime's lines.
    static constexpr const char* LogCategory = "JavaRuntime";

    /// Starts the runtime and its Java thread; the calling thread becomes the main thread. Throws
    /// lang::InvalidOperationException while another runtime is running.
    JavaRuntime();
    /// Stops the Java thread (dropping what is queued), then the runtime is no longer current.
    ~JavaRuntime();
    JavaRuntime(const JavaRuntime&) = delete;
    JavaRuntime& operator=(const JavaRuntime&) = delete;

    /// The running runtime; none throws lang::InvalidOperationException.
    static JavaRuntime& Current();
    /// The running runtime or nullptr.
    static JavaRuntime* TryCurrent();

    // ---- classes ----
    /// Adds a class to define. A second class of the same name throws lang::ArgumentException.
    JavaClassDefinition& DefineClass(std::string fullName);
    bool HasClass(std::string_view fullName) const;

    // ---- threads ----
    /// Attaches the calling thread; a thread attached already (the main and Java threads included) stays
    /// as it is and nothing is recorded.
    void AttachCurrentThread();
    /// Detaches the calling thread. The main thread and the Java thread cannot be detached, and a thread
    /// that is not attached cannot either: both throw lang::InvalidOperationException.
    void DetachCurrentThread();
    bool IsAttached() const { return IsAttached(std::this_thread::get_id()); }
    bool IsAttached(std::thread::id thread) const;
    std::thread::id MainThread() const { return mainThread_; }
    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    /// Attaches and detaches so far, in order.
    std::vector<AttachEvent> AttachHistory() const;

    /// The thread on which the Java side delivers callbacks.
    JavaThread& Thread() { return thread_; }
    bool IsJavaThread() const { return thread_.IsCurrent(); }
    /// Posts a call of the proxy's method `method` with `args` to the Java thread, as the Java side calls
    /// a listener it holds. A null proxy does nothing; a failure there is logged as uncaught.
    void PostProxyCall(JavaProxyRef proxy, std::string method, JavaArgs args);

    // ---- scripts and records (tests) ----
    /// Answers every call of `method` (static or instance, any overload) of `className` with `handler`
    /// until cleared; it may throw JavaException as the Java side would. Its result must fit the
    /// overload's result type. A class or method name the runtime does not know throws
    /// lang::ArgumentException, so a misspelt script fails at once.
    void Script(std::string className, std::string method, ScriptHandler handler);
    void ClearScript(std::string_view className, std::string_view method);
    /// Everything recorded so far, in order.
    std::vector<JavaCall> Calls() const;
    /// The recorded calls of the method `name` (any class).
    std::vector<JavaCall> CallsTo(std::string_view name) const;
    void ClearCalls();

    // ---- what JavaClass and JavaObject use ----
    /// Checks the class exists (recorded as FindClass).
    void OpenClass(std::string_view className);
    JavaValue CallStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                         std::string_view result);
    JavaValue CallMethod(JavaObject& self, std::string_view method, const JavaArgs& args,
                         std::string_view result);
    JavaValue GetStaticField(std::string_view className, std::string_view field, std::string_view type);

  private:
    const JavaClassDefinition& RequireClass(std::string_view className) const;
    void Record(JavaCall call);
    void RequireAttached() const;
    JavaValue Run(const JavaClassDefinition& cls, const JavaClassDefinition::Member& member, JavaObject* self,
                  const JavaArgs& args);

    static std::string ScriptKey(std::string_view className, std::string_view method);

    static std::atomic<JavaRuntime*> current_;

    const std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::map<std::string, std::unique_ptr<JavaClassDefinition>, std::less<>> classes_;
    std::map<std::string, ScriptHandler, std::less<>> scripts_;  ///< by ScriptKey(class, method)
    std::set<std::thread::id> attached_;
    std::vector<AttachEvent> attachHistory_;
    std::vector<JavaCall> calls_;
    JavaThread thread_;
};

}  // namespace android
