#include "platform/android/EngineActivity.h"

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaException.h"
#include "platform/android/JavaObject.h"
#include "platform/android/JavaRuntime.h"

namespace android {

namespace {

class PlainObject final : public JavaObject {
  public:
    explicit PlainObject(std::string_view className) : JavaObject(std::string(className)) {}
};

}  // namespace

EngineActivity::EngineActivity(JavaRuntime& runtime, android::Locale& locale)
    : locale_(locale), activity_(std::make_shared<PlainObject>(ActivityClassName)) {
    runtime.DefineClass(std::string(PlayerClassName))
        .DefineStaticField("currentActivity", "Landroid/app/Activity;", [this] {
            std::lock_guard lock(mutex_);
            return present_ ? JavaValue(activity_) : JavaValue(nullptr);
        });
    runtime.DefineClass(std::string(ActivityClassName))
        .DefineMethod("getResources", "()Landroid/content/res/Resources;", [](JavaObject&, const JavaArgs&) {
            return JavaValue(std::make_shared<PlainObject>(ResourcesClassName));
        });
    runtime.DefineClass(std::string(ResourcesClassName))
        .DefineMethod("getConfiguration", "()Landroid/content/res/Configuration;",
                      [](JavaObject&, const JavaArgs&) {
                          return JavaValue(std::make_shared<PlainObject>(ConfigurationClassName));
                      });
    runtime.DefineClass(std::string(ConfigurationClassName))
        .DefineMethod("getLocales", "()Landroid/os/LocaleList;", [](JavaObject&, const JavaArgs&) {
            return JavaValue(std::make_shared<PlainObject>(LocaleListClassName));
        });
    runtime.DefineClass(std::string(LocaleListClassName))
        .DefineMethod("size", "()I", [](JavaObject&, const JavaArgs&) { return JavaValue(int32_t{1}); })
        .DefineMethod("get", "(I)Ljava/util/Locale;", [this](JavaObject&, const JavaArgs& args) {
            if (args.empty() || args[0].As<int32_t>() != 0)
                throw JavaException("java.lang.IndexOutOfBoundsException", "index out of the locale list");
            return JavaValue(Locale::NewObject(ConfigurationLocale()));
        });
}

void EngineActivity::SetConfigurationLocale(std::optional<Locale::Tag> tag) {
    std::lock_guard lock(mutex_);
    configurationLocale_ = std::move(tag);
}

Locale::Tag EngineActivity::ConfigurationLocale() const {
    std::lock_guard lock(mutex_);
    return configurationLocale_ ? *configurationLocale_ : locale_.Default();
}

void EngineActivity::SetActivityPresent(bool present) {
    std::lock_guard lock(mutex_);
    present_ = present;
}

}  // namespace android
