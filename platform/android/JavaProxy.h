#pragma once
// A C++ object implementing a Java interface, which the Java side holds and calls. Each method is
// defined with its C++ parameter types, which give its Java types (see JavaType in JavaValue.h); the Java
// side calls a method by name with typed arguments and the overload with exactly those parameter types
// runs, as the callback interface's `OnCallback(String, int)` differs from `OnCallback(int, String)`.
//
// Define the methods before the proxy is handed to Java; calls may then come from any thread (the
// makers' library calls on the Java thread). The Java side keeps the proxy alive while it holds it.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/android/JavaValue.h"

namespace android {

class JavaProxy {
  public:
    /// `interfaceName` is the Java interface's full name, "com.kendral.QroActivity.IKendralCallback".
    explicit JavaProxy(std::string interfaceName);
    virtual ~JavaProxy() = default;
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const std::string& InterfaceName() const { return interfaceName_; }

    /// Adds the method `name` with the parameter types `Params...`, which must be given:
    /// `DefineMethod<JavaString, int32_t>("OnCallback", body)`. A second definition with the same name and
    /// types throws lang::ArgumentException.
    template <class... Params>
    void DefineMethod(std::string name, std::type_identity_t<std::function<void(Params...)>> body);

    /// What the Java side calls: runs the method `name` whose parameter types accept `args` (null for any
    /// text or array). None throws JavaException "java.lang.NoSuchMethodError". Exceptions of the body
    /// pass to the caller.
    virtual void Invoke(std::string_view name, const JavaArgs& args);

    /// Descriptors "(Ljava/lang/String;I)V" of the methods named `name`, in definition order.
    std::vector<std::string> MethodDescriptors(std::string_view name) const;

  private:
    struct Method {
        std::string name;
        std::vector<std::string> parameters;
        std::function<void(const JavaArgs&)> body;
    };
    void AddMethod(Method method);
    [[noreturn]] static void ThrowEmptyBody();
    template <class... Params, size_t... I>
    static void Apply(const std::function<void(Params...)>& body, const JavaArgs& args,
                      std::index_sequence<I...>) {
        body(args[I].template As<std::remove_cvref_t<Params>>()...);
    }

    std::string interfaceName_;
    std::vector<Method> methods_;
};

template <class... Params>
void JavaProxy::DefineMethod(std::string name, std::type_identity_t<std::function<void(Params...)>> body) {
    if (!body) ThrowEmptyBody();
    Method method;
    method.name = std::move(name);
    method.parameters = {std::string(JavaType<std::remove_cvref_t<Params>>::Descriptor)...};
    method.body = [body = std::move(body)](const JavaArgs& args) {
        Apply<Params...>(body, args, std::index_sequence_for<Params...>{});
    };
    AddMethod(std::move(method));
}

}  // namespace android
