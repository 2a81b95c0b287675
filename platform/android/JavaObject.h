#pragma once
// An instance of a Java class on the device, handed to native code as a handle (java.util.Locale's
// getDefault gives one). Its class's instance methods, defined on the JavaClassDefinition, are called
// through it by name with typed arguments, like static methods on a JavaClass.
//
// Device-side classes derive from it to keep an instance's state; the method bodies get the object back.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/android/JavaValue.h"

namespace android {

class JavaObject {
  public:
    /// `className` is the object's Java class, which the running runtime must define when it is called.
    explicit JavaObject(std::string className) : className_(std::move(className)) {}
    virtual ~JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    const std::string& ClassName() const { return className_; }

    /// Calls the instance method `method` with `args` and gives its result as R (see JavaType). The
    /// overload is chosen by the argument types and R; none throws JavaException
    /// "java.lang.NoSuchMethodError". The calling thread must be attached.
    template <class R = void, class... A>
    R Call(std::string_view method, A&&... args) {
        return CallWith<R>(method, JavaArgs{JavaValue(std::forward<A>(args))...});
    }
    template <class R = void>
    R CallWith(std::string_view method, const JavaArgs& args) {
        JavaValue result = CallMethod(method, args, JavaType<R>::Descriptor);
        if constexpr (!std::is_void_v<R>) return result.As<R>();
    }

  private:
    JavaValue CallMethod(std::string_view method, const JavaArgs& args, std::string_view result);

    std::string className_;
};

}  // namespace android
