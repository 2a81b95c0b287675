#pragma once
// A handle to a Java class, as native code holds one: opened by the class's full name, then used for
// static calls and static field reads. The overload is chosen by the argument types and the result type
// asked for; a missing class, method or field throws JavaException with Java's message.
//
// The handle keeps only the name and reaches the class through the running runtime on every use, so a
// handle kept for the process stays usable when tests replace the runtime. Every use needs the calling
// thread attached (the main thread and the Java thread are); otherwise lang::InvalidOperationException.

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/android/JavaValue.h"

namespace android {

class JavaClass {
  public:
    /// Opens "com.kendral.QroActivity.QroActivity" (nested classes with '$': "android.os.Build$VERSION").
    /// Throws JavaException "java.lang.ClassNotFoundException" when the runtime has no such class.
    explicit JavaClass(std::string fullName);

    const std::string& Name() const { return name_; }

    /// Calls the static method `method` with `args`, giving its result as R: `CallStatic<bool>("X", "a", 1)`.
    template <class R = void, class... A>
    R CallStatic(std::string_view method, A&&... args) const {
        return CallStaticWith<R>(method, JavaArgs{JavaValue(std::forward<A>(args))...});
    }
    /// The same with the arguments already gathered.
    template <class R = void>
    R CallStaticWith(std::string_view method, const JavaArgs& args) const {
        JavaValue result = Invoke(method, args, JavaType<R>::Descriptor);
        if constexpr (!std::is_void_v<R>) return result.As<R>();
    }
    /// Reads the static field `field` as R: `GetStatic<JavaString>("RELEASE")`.
    template <class R>
    R GetStatic(std::string_view field) const {
        return ReadField(field, JavaType<R>::Descriptor).template As<R>();
    }

  private:
    JavaValue Invoke(std::string_view method, const JavaArgs& args, std::string_view result) const;
    JavaValue ReadField(std::string_view field, std::string_view type) const;

    std::string name_;
};

}  // namespace android
