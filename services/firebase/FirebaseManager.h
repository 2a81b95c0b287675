#pragma once
// The table of Firebase modules, one per feature interface (see FirebaseModules.h), built on first use:
//
//   IFirebaseAnalytics        FirebaseAnalyticsImplementation (FirebaseAnalyticsAttribution when game
//                             analytics are off)
//   IFirebaseAuthentication   FirebaseAuthenticationDummy
//   IFirebaseCrashlytics      FirebaseCrashlyticsImplementation
//   IFirebaseDatabase         FirebaseDatabaseDummy
//   IFirebaseInitialization   FirebaseInitializationImplementation
//   IFirebaseRemoteConfig     FirebaseRemoteConfigDummy
//   IFirebaseInstallations    FirebaseInstallationsDummy
//
// Initialize starts the modules in groups of equal priority, highest first (the dependency check, then the
// rest together); each group starts when the one before has finished, on the main thread, and OnInitialize
// is raised when the last has. Every feature call is forwarded to the module registered for it.
//
// The consent comes first: Initialize before SetUserConsent is refused (logged to the application's log,
// nothing started, false returned) and the caller reports the failure, where the makers' code would quit
// the application. Feature calls may come from worker threads (the analytics service sends from tasks); the
// table is guarded.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/lang/Type.h"
#include "services/firebase/IFirebaseModule.h"

namespace services {

class FirebaseManager {
  public:
    static constexpr const char* LogCategory = "Firebase";
    static constexpr const char* ConsentMissingMessage =
        "You should call SetUserConsent method before Initialize!";

    /// The module registered under the feature interface T, or null.
    template <class T>
    static std::shared_ptr<T> GetModule() {
        return std::dynamic_pointer_cast<T>(Module(typeid(T)));
    }
    /// The table, feature interface and module, in table order.
    static std::vector<std::pair<std::type_index, std::shared_ptr<IFirebaseModule>>> FirebaseModules();
    /// Raised on the main thread when every module of an Initialize has started.
    static lang::Event<>& OnInitialize();
    static bool IsConsentSpecified();

    /// The analytics module's consent, then the consent counts as given (whatever its answer).
    static void SetUserConsent(bool isConsentAvailable);
    /// Starts the modules; false, with nothing started, before a consent call. Main thread.
    static bool Initialize(std::shared_ptr<QroFirebaseSettings> settings);

    // ---- forwarders (a missing module does nothing, or gives the default answer)
    static void LogEvent(const std::string& name, const std::optional<FirebaseParameters>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetScreenName(const std::string& screenName, const std::string& screenClass);
    static void SetUserId(const std::string& id);
    static float GetRemoteSettingsFloat(const std::string& key);
    static int32_t GetRemoteSettingsInt(const std::string& key);
    static bool GetRemoteSettingsBool(const std::string& key);
    static std::string GetRemoteSettingsString(const std::string& key);
    static bool IsLoggedIn();
    static void SignIn(const std::string& token, std::function<void(bool)> callback);
    static void SetUserData(const std::string& data, std::function<void(bool)> callback);
    static void GetUserData(std::function<void(const std::string&)> callback);
    static void SetCrashlyticsUserMetadata(const std::string& key, const std::string& value);
    static void SetCrashlyticsUserId(const std::string& id);
    static void LogException(const std::exception& exception);
    static void FetchInstanceId(std::function<void(const std::string&)> callback);

    /// The table and the consent as at the first use (framework::StaticState, tests).
    static void ResetStatics();

  private:
    using Modules = std::vector<std::shared_ptr<IFirebaseModule>>;
    static std::shared_ptr<IFirebaseModule> Module(const std::type_index& feature);
    static void StartGroup(std::shared_ptr<Modules> sorted, size_t index,
                           std::shared_ptr<QroFirebaseSettings> settings);
};

void DescribeType(lang::TypeBuilder<FirebaseManager>& t);

}  // namespace services
