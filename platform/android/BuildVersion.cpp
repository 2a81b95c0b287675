/*
 * Holds the release text and API level under a mutex and exposes both as static fields of a Java
 * class.
 */
#include "platform/android/BuildVersion.h"

#include <sys/utsname.h>

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaRuntime.h"

namespace android {

BuildVersion::BuildVersion(JavaRuntime& runtime) : release_(MachineRelease()) {
    // The getters capture this and read at access time, so later setter calls show up in Java; the
    // object must therefore stay at its address.
    runtime.DefineClass(std::string(ClassName))
        .DefineStaticField("RELEASE", "Ljava/lang/String;", [this] { return JavaValue(Release()); })
        .DefineStaticField("SDK_INT", "I", [this] { return JavaValue(SdkInt()); });
}

std::string BuildVersion::MachineRelease() {
    utsname name{};
    if (::uname(&name) != 0 || name.release[0] == '\0') return "unknown";
    return name.release;
}

std::string BuildVersion::Release() const {
    std::lock_guard lock(mutex_);
    return release_;
}

void BuildVersion::SetRelease(std::string release) {
    std::lock_guard lock(mutex_);
    release_ = std::move(release);
}

int32_t BuildVersion::SdkInt() const {
    std::lock_guard lock(mutex_);
    return sdkInt_;
}

void BuildVersion::SetSdkInt(int32_t sdkInt) {
    std::lock_guard lock(mutex_);
    sdkInt_ = sdkInt;
}

std::string BuildVersion::OperatingSystem() const {
    std::lock_guard lock(mutex_);
    // Reads both members under one lock, so they belong together. Calling Release() here would
    // lock the non-recursive mutex twice.
    return "Android OS " + release_ + " / API-" + std::to_string(sdkInt_) + " (desktop)";
}

}  // namespace android
