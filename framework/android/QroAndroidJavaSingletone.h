#pragma once
// Static calls into one class of the makers' Java library, named after the type T:
//
//     QroAndroidJavaSingletone<QroActivity>::CallStatic("QroActivityShowToast", text);
//     bool b = QroAndroidJavaSingletone<QroActivity>::CallStatic<bool>("QroActivityIsNeedToUpdate");
//
// The Java class is "com.kendral.{name}.{name}", where the name is the one given to RegisterClassName or,
// without one, T's short name in the type registry (no namespace). The class handle is opened on first use
// from whichever thread comes first, exactly once, and kept for the process; a failed open (no such class)
// is tried again by the next call. Every call runs inside ThreadDispatcher::CheckThreadAttach; Java
// failures (android::JavaException) pass to the caller unchanged.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "framework/android/ThreadDispatcher.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaValue.h"
#include "platform/lang/Type.h"

namespace framework {

/// "com.kendral.{0}.{0}" for `className`.
std::string KendralJavaClassName(std::string_view className);

template <class T>
class QroAndroidJavaSingletone {
  public:
    /// The class handle, opened on first use.
    static const android::JavaClass& Instance() {
        const android::JavaClass* handle = nullptr;
        ThreadDispatcher::CheckThreadAttach([&] {
            State& s = GetState();
            std::lock_guard lock(s.mutex);
            if (!s.instance) {
                if (s.className.empty()) s.className = lang::TypeOf<T>().Name();
                s.instance = std::make_unique<android::JavaClass>(KendralJavaClassName(s.className));
            }
            handle = s.instance.get();
        });
        return *handle;
    }
    /// Sets the class's name; once the handle is open it changes nothing.
    static void RegisterClassName(std::string name) {
        State& s = GetState();
        std::lock_guard lock(s.mutex);
        if (!s.instance) s.className = std::move(name);
    }
    /// The name given or taken so far; empty before either.
    static std::string ClassName() {
        State& s = GetState();
        std::lock_guard lock(s.mutex);
        return s.className;
    }
    /// Calls the static method with `args` (texts, booleans, ints, text arrays, proxies, null) and gives its
    /// result as R (void, bool, int32_t, std::string, android::JavaString).
    template <class R = void, class... A>
    static R CallStatic(std::string_view methodName, A&&... args) {
        android::JavaArgs list{android::JavaValue(std::forward<A>(args))...};
        if constexpr (std::is_void_v<R>) {
            ThreadDispatcher::CheckThreadAttach(
                [&] { Instance().template CallStaticWith<R>(methodName, list); });
        } else {
            R result{};
            ThreadDispatcher::CheckThreadAttach(
                [&] { result = Instance().template CallStaticWith<R>(methodName, list); });
            return result;
        }
    }

  private:
    struct State {
        std::mutex mutex;
        std::string className;
        std::unique_ptr<android::JavaClass> instance;  ///< never released
    };
    static State& GetState() {
        static State state;
        return state;
    }
};

}  // namespace framework
