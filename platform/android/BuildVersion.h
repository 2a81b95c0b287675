#pragma once
// "android.os.Build$VERSION" as this desktop's device has it: the static field RELEASE, the operating
// system's release text, is this machine's (the kernel release uname reports, "6.1.0-18-amd64").

#include <mutex>
#include <string>
#include <string_view>

namespace android {

class JavaRuntime;

class BuildVersion {
  public:
    static constexpr std::string_view ClassName = "android.os.Build$VERSION";

    /// Defines the Java class in `runtime`, which must outlive this object.
    explicit BuildVersion(JavaRuntime& runtime);
    BuildVersion(const BuildVersion&) = delete;
    BuildVersion& operator=(const BuildVersion&) = delete;

    /// This machine's release text; "unknown" when uname fails.
    static std::string MachineRelease();

    std::string Release() const;
    void SetRelease(std::string release);

  private:
    mutable std::mutex mutex_;
    std::string release_;
};

}  // namespace android
