#include "host/interop/JavaCallbacks.h"

#include "host/interop/CallbackWrapper.h"
#include "platform/lang/Log.h"

namespace host::jni::detail {

void Guarded(const std::string& interfaceName, const std::function<void()>& call) noexcept {
    try {
        call();
    } catch (const std::exception& e) {
        try {
            lang::Log::Error(pinvoke::CallbackWrapper::LogCategory,
                             interfaceName + ".onComplete: the callback failed: " + e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            lang::Log::Error(pinvoke::CallbackWrapper::LogCategory,
                             interfaceName + ".onComplete: the callback failed");
        } catch (...) {
        }
    }
}

}  // namespace host::jni::detail
