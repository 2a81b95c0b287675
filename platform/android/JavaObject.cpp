#include "platform/android/JavaObject.h"

#include "platform/android/JavaRuntime.h"

namespace android {

JavaValue JavaObject::CallMethod(std::string_view method, const JavaArgs& args, std::string_view result) {
    return JavaRuntime::Current().CallMethod(*this, method, args, result);
}

}  // namespace android
