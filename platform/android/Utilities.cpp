/*
 * Backs two static Java methods with native state: one looks up integers in a mutex-guarded map,
 * the other asks the advertising identifier source anew at each call.
 */
#include "platform/android/Utilities.h"

#include "platform/android/AdvertisingIdSource.h"
#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaRuntime.h"

namespace android {

Utilities::Utilities(JavaRuntime& runtime, AdvertisingIdSource& advertisingId)
    : advertisingId_(advertisingId) {
    metaData_.emplace(std::string(SplashModeKey), DefaultSplashMode);
    JavaClassDefinition& cls = runtime.DefineClass(std::string(ClassName));
    // Both lambdas capture this, so the object has to stay alive for as long as the runtime may
    // call them.
    cls.DefineStatic("UtilitiesGetMetaDataInt", "(Ljava/lang/String;)I", [this](const JavaArgs& args) {
        JavaString key = args[0].AsString();
        // A null key gives 0, the same answer as an absent one.
        return JavaValue(key ? MetaDataInt(*key) : 0);
    });
    cls.DefineStatic("UtilitiesGetAmazonAdvertisingId", "()Ljava/lang/String;",
                     [this](const JavaArgs&) { return JavaValue(advertisingId_.Id()); });
}

int32_t Utilities::MetaDataInt(std::string_view key) const {
    std::lock_guard lock(mutex_);
    // The map's transparent comparator lets find take the string_view without building a string.
    auto it = metaData_.find(key);
    return it == metaData_.end() ? 0 : it->second;
}

void Utilities::SetMetaDataInt(std::string key, int32_t value) {
    std::lock_guard lock(mutex_);
    metaData_[std::move(key)] = value;
}

}  // namespace android
