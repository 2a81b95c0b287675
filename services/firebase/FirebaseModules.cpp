/*
 * Carries the feature calls over to the static functions of the Firebase SDK, or answers them at
 * once with a fixed result where a dummy stands in. Each module's Initialize returns a task that
 * FirebaseManager waits for before it goes on to the next group, so the task has to complete
 * whatever happens. Only the dependency check has real work to wait for; the others return a
 * finished task and ignore the settings. Event parameters pass through ToSdk, which reduces their
 * types to integer, floating point and text.
 */
#include "services/firebase/FirebaseModules.h"

#include <vector>

#include "framework/util/CustomDebug.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"
#include "platform/lang/TaskCompletionSource.h"
#include "platform/sdk/engineanalytics/CrashReportHandler.h"
#include "platform/sdk/firebase/FirebaseAnalytics.h"
#include "platform/sdk/firebase/FirebaseApp.h"
#include "platform/sdk/firebase/FirebaseCrashlytics.h"
#include "services/common/WorkerTasks.h"

namespace services {

namespace {

using framework::CustomDebug;

lang::Task<> Completed() {
    return lang::Task<>::CompletedTask();
}

// Integers widen to 64 bits and floats to double, so int32_t 7 is sent as 7, and 0.1f as about
// 0.10000000149, the value the float really holds. An empty value becomes the text "null", so the
// parameter still appears in the event. Types without a branch of their own are sent as formatted
// text.
sdk::FirebaseParameter ToSdk(const std::string& name, const FirebaseValue& value) {
    return std::visit(
        [&](const auto& v) -> sdk::FirebaseParameter {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return {name, std::string("null")};
            else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t>)
                return {name, static_cast<int64_t>(v)};
            else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>)
                return {name, static_cast<double>(v)};
            else if constexpr (std::is_same_v<V, std::string>)
                return {name, v};
            else
                return {name, lang::Format("{0}", v)};
        },
        value);
}

// An exception from outside the lang hierarchy, such as std::runtime_error, is reported under the
// plain name "Exception"; its message still comes from what().
std::string ExceptionTypeName(const std::exception& exception) {
    if (const auto* e = dynamic_cast<const lang::Exception*>(&exception)) return e->TypeName();
    return "Exception";
}

}  // namespace

// ============================================================================================ analytics

void FirebaseAnalyticsImplementation::SetUserConsent(bool isConsentAvailable) {
    // The setting is made in the SDK, not kept in this object, so it still holds when
    // FirebaseManager later puts FirebaseAnalyticsAttribution in this module's place.
    CustomDebug::LogFormat("[Firebase] Requested set user consent to {0}", isConsentAvailable);
    // The player's answer as given: no consent, no collection.
    sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(isConsentAvailable);
    CustomDebug::LogFormat("[Firebase] Set user consent to {0}", isConsentAvailable);
}

void FirebaseAnalyticsImplementation::LogEvent(const std::string& name,
                                               const std::optional<FirebaseParameters>& parameters) {
    // Absent and empty parameters are treated alike: the event goes out by name alone.
    if (!parameters || parameters->empty()) {
        sdk::FirebaseAnalytics::LogEvent(name);
        return;
    }
    std::vector<sdk::FirebaseParameter> list;
    list.reserve(parameters->size());
    for (const auto& [key, value] : *parameters) list.push_back(ToSdk(key, value));
    sdk::FirebaseAnalytics::LogEvent(name, list);
}

void FirebaseAnalyticsImplementation::SetUserProperty(const std::string& name, const std::string& value) {
    sdk::FirebaseAnalytics::SetUserProperty(name, value);
}

// Screen names are accepted and dropped; nothing reaches the SDK.
void FirebaseAnalyticsImplementation::SetScreenName(const std::string&, const std::string&) {}

void FirebaseAnalyticsImplementation::SetUserId(const std::string& id) {
    sdk::FirebaseAnalytics::SetUserId(id);
}

lang::Task<> FirebaseAnalyticsImplementation::Initialize(std::shared_ptr<QroFirebaseSettings>) {
    return Completed();
}

// ============================================================================================ crash reports

void FirebaseCrashlyticsImplementation::SetUserMetadata(const std::string& key, const std::string& value) {
    // The key goes to two reporters, the SDK's and the engine's, while SetUserId below informs the
    // SDK alone.
    sdk::FirebaseCrashlytics::SetCustomKey(key, value);
    sdk::CrashReportHandler::SetUserMetadata(key, value);
}

void FirebaseCrashlyticsImplementation::SetUserId(const std::string& id) {
    sdk::FirebaseCrashlytics::SetUserId(id);
}

void FirebaseCrashlyticsImplementation::LogException(const std::exception& exception) {
    sdk::FirebaseCrashlytics::LogException(ExceptionTypeName(exception), exception.what());
}

lang::Task<> FirebaseCrashlyticsImplementation::Initialize(std::shared_ptr<QroFirebaseSettings>) {
    return Completed();
}

// ============================================================================================ start-up

lang::Task<> FirebaseInitializationImplementation::Initialize(std::shared_ptr<QroFirebaseSettings>) {
    // Shared, because both lambdas run after this method may have returned. They also hold a bare
    // this, so the module has to live until the task completes; FirebaseManager's list of modules
    // sees to that during start-up.
    auto done = std::make_shared<lang::TaskCompletionSource<void>>();
    sdk::FirebaseApp::CheckAndFixDependenciesAsync().ContinueWith(
        [this, done](const lang::Task<sdk::DependencyStatus>& check) {
            WorkerTasks::PostToMainThread([this, done, check] {
                // The result is read only after a successful check. One that faulted or was
                // cancelled counts as UnavailableOther and takes the same path as a bad status.
                const sdk::DependencyStatus status = check.IsCompletedSuccessfully()
                                                         ? check.Result()
                                                         : sdk::DependencyStatus::UnavailableOther;
                if (status != sdk::DependencyStatus::Available) {
                    // The failure shows in the log and in FirebaseApp() staying null; the task
                    // itself still succeeds, so the later groups start.
                    lang::Log::Error(LogCategory,
                                     lang::Format("Could not resolve all Firebase dependencies: {0}",
                                                  sdk::DependencyStatusName(status)));
                } else {
                    // Points at the SDK's own instance, which this module does not own.
                    firebaseApp_ = &sdk::FirebaseApp::DefaultInstance();
                    if (CustomDebug::Enable()) sdk::FirebaseApp::SetLogLevel(sdk::FirebaseLogLevel::Debug);
                }
                // Comes last and on both paths. It releases the next group, which then finds the
                // application pointer and log level set; without it the group would never finish
                // and OnInitialize would not be raised.
                done->SetResult();
            });
        });
    return done->Task();
}

// ============================================================================================ dummies

void FirebaseAuthenticationDummy::SignIn(const std::string&, std::function<void(bool)> callback) {
    // Answers before returning, on the caller's thread, so the caller must be ready for the
    // callback inside its own call.
    if (callback) callback(false);
}
lang::Task<> FirebaseAuthenticationDummy::Initialize(std::shared_ptr<QroFirebaseSettings>) {
    return Completed();
}

void FirebaseDatabaseDummy::SetUserData(const std::string&, std::function<void(bool)> callback) {
    if (callback) callback(false);
}
void FirebaseDatabaseDummy::GetUserData(std::function<void(const std::string&)> callback) {
    // An empty string stands for no data.
    if (callback) callback(std::string());
}
lang::Task<> FirebaseDatabaseDummy::Initialize(std::shared_ptr<QroFirebaseSettings>) {
    return Completed();
}

lang::Task<> FirebaseRemoteConfigDummy::Initialize(std::shared_ptr<QroFirebaseSettings>) {
    // Raised inside the call, so only listeners subscribed before the start hear it, and they run
    // before the remaining modules of the group are started.
    onRemoteConfigFetch_.Raise(false);
    return Completed();
}

void FirebaseInstallationsDummy::FetchInstanceId(std::function<void(const std::string&)> callback) {
    if (callback) callback(std::string());
}
lang::Task<> FirebaseInstallationsDummy::Initialize(std::shared_ptr<QroFirebaseSettings>) {
    return Completed();
}

lang::Task<> FirebaseAnalyticsDummy::Initialize(std::shared_ptr<QroFirebaseSettings>) {
    return Completed();
}

void FirebaseCrashlyticsDummy::LogException(const std::exception& exception) {
    // Only the message is carried over; the type of the original exception is lost. The throw
    // passes through to whoever logged the exception.
    throw lang::Exception(exception.what());
}
lang::Task<> FirebaseCrashlyticsDummy::Initialize(std::shared_ptr<QroFirebaseSettings>) {
    return Completed();
}

// With priority 0 it would start together with the other modules, as there is no check for them to
// wait for.
lang::Task<> FirebaseInitializationDummy::Initialize(std::shared_ptr<QroFirebaseSettings>) {
    return Completed();
}

}  // namespace services
