#include "platform/android/BuildVersion.h"

#include <sys/utsname.h>

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaRuntime.h"

namespace android {

BuildVersion::BuildVersion(JavaRuntime& runtime) : release_(MachineRelease()) {
    runtime.DefineClass(std::string(ClassName)).DefineStaticField("RELEASE", "Ljava/lang/String;", [this] {
        return JavaValue(Release());
    });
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

}  // namespace android
