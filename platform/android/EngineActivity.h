#pragma once
// The engine's Java side as this desktop's device has it: the engine's player class with its static field
// currentActivity, the running activity, and the Android classes reached from it to read the user's locales:
//   Activity.getResources() -> Resources.getConfiguration() -> Configuration.getLocales() -> LocaleList,
//   whose get(index) gives a java.util.Locale and size() their number.
// The configuration's first locale is the device's default locale (android::Locale) unless set.

#include <memory>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/android/Locale.h"

namespace android {

class JavaObject;
class JavaRuntime;

class EngineActivity {
  public:
    static constexpr std::string_view PlayerClassName = "com.engine.player.EnginePlayer";
    static constexpr std::string_view ActivityClassName = "android.app.Activity";
    static constexpr std::string_view ResourcesClassName = "android.content.res.Resources";
    static constexpr std::string_view ConfigurationClassName = "android.content.res.Configuration";
    static constexpr std::string_view LocaleListClassName = "android.os.LocaleList";

    /// Defines the classes in `runtime`; both must outlive this object.
    EngineActivity(JavaRuntime& runtime, android::Locale& locale);
    EngineActivity(const EngineActivity&) = delete;
    EngineActivity& operator=(const EngineActivity&) = delete;

    /// The configuration's first locale; none: the device's default.
    void SetConfigurationLocale(std::optional<Locale::Tag> tag);
    Locale::Tag ConfigurationLocale() const;
    /// Whether currentActivity gives the activity (true) or null, as before the activity exists.
    void SetActivityPresent(bool present);

  private:
    android::Locale& locale_;
    mutable std::mutex mutex_;
    std::optional<Locale::Tag> configurationLocale_;
    bool present_ = true;
    std::shared_ptr<JavaObject> activity_;
};

}  // namespace android
