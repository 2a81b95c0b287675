#pragma once
// "android.os.Build$VERSION" as this desktop's device has it: the static field RELEASE, the operating
// system's release text, is this machine's (the kernel release uname reports, "6.1.0-18-amd64"), and
// SDK_INT, the API level, is that of a current phone (DefaultSdkInt) unless set.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace android {

class JavaRuntime;

class BuildVersion {
  public:
    static constexpr std::string_view ClassName = "android.os.Build$VERSION";

    static constexpr int32_t DefaultSdkInt = 33;

    /// Defines the Java class in `runtime`, which must outlive this object.
    explicit BuildVersion(JavaRuntime& runtime);
    BuildVersion(const BuildVersion&) = delete;
    BuildVersion& operator=(const BuildVersion&) = delete;

    /// This machine's release text; "unknown" when uname fails.
    static std::string MachineRelease();

    std::string Release() const;
    void SetRelease(std::string release);
    int32_t SdkInt() const;
    void SetSdkInt(int32_t sdkInt);
    /// The operating system as the engine describes it: "Android OS <release> / API-<level> (desktop)".
    std::string OperatingSystem() const;

  private:
    mutable std::mutex mutex_;
    std::string release_;
    int32_t sdkInt_ = DefaultSdkInt;
};

}  // namespace android
