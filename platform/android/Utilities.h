#pragma once
// The makers' utilities class "com.kendral.Utilities.Utilities" as this desktop's device has it: integers
// of the application's manifest metadata (0 for a key the manifest lacks, as Android's metadata bundle
// gives) and the Amazon advertising identifier, which here is the device's advertising identifier (null
// when it has none).

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace android {

class AdvertisingIdSource;
class JavaRuntime;

class Utilities {
  public:
    static constexpr std::string_view ClassName = "com.kendral.Utilities.Utilities";
    /// The manifest key under which the engine's build records how the static splash image is scaled:
    /// 0 keeps its pixel size and only shrinks it to fit, 1 fits it inside the screen, 2 covers the screen.
    static constexpr std::string_view SplashModeKey = "engine.splash-mode";
    /// This build's splash mode.
    static constexpr int32_t DefaultSplashMode = 0;

    /// Defines the Java class in `runtime`; both arguments must outlive this object.
    Utilities(JavaRuntime& runtime, AdvertisingIdSource& advertisingId);
    Utilities(const Utilities&) = delete;
    Utilities& operator=(const Utilities&) = delete;

    /// The manifest's integer under `key`, 0 when absent.
    int32_t MetaDataInt(std::string_view key) const;
    void SetMetaDataInt(std::string key, int32_t value);

  private:
    AdvertisingIdSource& advertisingId_;
    mutable std::mutex mutex_;
    std::map<std::string, int32_t, std::less<>> metaData_;
};

}  // namespace android
