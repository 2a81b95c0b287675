#include "platform/android/JavaClass.h"

#include "platform/android/JavaRuntime.h"

namespace android {

JavaClass::JavaClass(std::string fullName) : name_(std::move(fullName)) {
    JavaRuntime::Current().OpenClass(name_);
}

JavaValue JavaClass::Invoke(std::string_view method, const JavaArgs& args, std::string_view result) const {
    return JavaRuntime::Current().CallStatic(name_, method, args, result);
}

JavaValue JavaClass::ReadField(std::string_view field, std::string_view type) const {
    return JavaRuntime::Current().GetStaticField(name_, field, type);
}

}  // namespace android
