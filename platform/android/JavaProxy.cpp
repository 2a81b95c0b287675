#include "platform/android/JavaProxy.h"

#include "platform/android/JavaDescriptor.h"
#include "platform/android/JavaException.h"
#include "platform/lang/Exceptions.h"

namespace android {

namespace {

std::string DescriptorOf(const std::vector<std::string>& parameters) {
    std::string text = "(";
    for (const auto& p : parameters) text += p;
    return text + ")V";
}

}  // namespace

JavaProxy::JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {
    if (interfaceName_.empty())
        throw lang::ArgumentException("A proxy needs the name of the Java interface it implements.",
                                      "interfaceName");
}

void JavaProxy::ThrowEmptyBody() {
    throw lang::ArgumentNullException("body");
}

void JavaProxy::AddMethod(Method method) {
    for (const auto& m : methods_) {
        if (m.name == method.name && m.parameters == method.parameters)
            throw lang::ArgumentException(
                "The proxy method " + method.name + DescriptorOf(method.parameters) + " is defined already.",
                "name");
    }
    methods_.push_back(std::move(method));
}

void JavaProxy::Invoke(std::string_view name, const JavaArgs& args) {
    for (const auto& m : methods_) {
        if (m.name != name || m.parameters.size() != args.size()) continue;
        bool fits = true;
        for (size_t i = 0; i < args.size() && fits; ++i)
            fits = JavaDescriptor::Accepts(m.parameters[i], args[i]);
        if (!fits) continue;
        m.body(args);
        return;
    }
    throw JavaException("java.lang.NoSuchMethodError",
                        "no proxy method \"" + JavaDescriptor::OfClass(interfaceName_) + "." +
                            std::string(name) + JavaDescriptor::OfCall(args, "V") + "\"");
}

std::vector<std::string> JavaProxy::MethodDescriptors(std::string_view name) const {
    std::vector<std::string> found;
    for (const auto& m : methods_)
        if (m.name == name) found.push_back(DescriptorOf(m.parameters));
    return found;
}

}  // namespace android
