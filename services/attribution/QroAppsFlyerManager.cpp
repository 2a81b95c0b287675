/*
 * Passes attribution calls to a Java class and raises its two answers as events, with one
 * process-wide state behind a mutex. SetUserConsent opens the way for Initialize, which gives Java
 * two callbacks: OnTrackingStarted raises the start-up status, and OnGetConversionData stores and
 * raises the campaign that GetCampaignName returns. Events go through Java, whereas
 * cross-promotion requests bypass it and go out over HTTP. The lock is held just to read or write
 * the state, not during a Java call or an event, as handlers may come back into this class and the
 * mutex is not recursive.
 */
#include "services/attribution/QroAppsFlyerManager.h"

#include <memory>
#include <mutex>

#include "framework/android/DeviceInfo.h"
#include "framework/android/QroAndroidJavaCallback.h"
#include "framework/android/QroAndroidJavaSingletone.h"
#include "framework/network/HttpGetRequest.h"
#include "framework/network/WebRequestHttpClient.h"
#include "framework/util/StaticState.h"
#include "host/PlatformInfo.h"
#include "host/reflection/MemberDeclaration.h"
#include "platform/lang/CancellationTokenSource.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "services/attribution/QroAppsFlyerSettings.h"
#include "services/common/WorkerTasks.h"

namespace services {

namespace {

using framework::CustomDebug;
using Java = framework::QroAndroidJavaSingletone<QroAppsFlyerManager>;
using Status = QroAppsFlyerManager::InitializationStatus;

// The mutex guards the three fields after it. isConsentSpecified means that an answer was given,
// whether yes or no.
struct State {
    std::mutex mutex;
    bool isInitializationStarted = false;
    bool isConsentSpecified = false;
    std::string campaignName;
};

State& Get() {
    static State state;
    return state;
}

// Called first in Initialize and SetUserConsent, the two methods that set the flags ResetStatics
// clears.
void Register() {
    framework::StaticState::Register(&QroAppsFlyerManager::ResetStatics);
}

}  // namespace

std::string InitializationStatusName(Status status) {
    switch (status) {
        case Status::None:
            return "None";
        case Status::Success:
            return "Success";
        case Status::Failed:
            return "Failed";
        case Status::Warning:
            return "Warning";
    }
    return std::to_string(static_cast<int32_t>(status));
}

void DescribeType(lang::TypeBuilder<QroAppsFlyerManager>& t) {
    t.Named("Modules.AppsFlyer.QroAppsFlyerManager");
    // The privacy manager hands the consent to its receivers by name.
    host::MemberDeclaration<QroAppsFlyerManager>(t).StaticMethod(
        "SetUserConsent", &QroAppsFlyerManager::SetUserConsent, {"isConsentAvailable"});
}

lang::Event<Status>& QroAppsFlyerManager::OnAppsFlyerInit() {
    static lang::Event<Status> event;
    return event;
}

lang::Event<const std::string&>& QroAppsFlyerManager::OnConversionDataReceived() {
    static lang::Event<const std::string&> event;
    return event;
}

bool QroAppsFlyerManager::IsInitializationStarted() {
    std::lock_guard lock(Get().mutex);
    return Get().isInitializationStarted;
}

bool QroAppsFlyerManager::IsConsentSpecified() {
    std::lock_guard lock(Get().mutex);
    return Get().isConsentSpecified;
}

void QroAppsFlyerManager::Initialize(std::optional<bool> isDebug) {
    AppsFlyerSettings settings = QroAppsFlyerSettings::GetAppsFlyerSettings(isDebug);
    // The device identifier arrives in a callback, so the settings are captured by value and the
    // start takes place there.
    framework::DeviceInfo::RequestDeviceId([settings](const std::string& id) { Initialize(settings, id); });
}

void QroAppsFlyerManager::Initialize(const AppsFlyerSettings& settings, const std::string& deviceId) {
    Register();
    {
        State& s = Get();
        std::lock_guard lock(s.mutex);
        // The test and the setting of the flag share one lock, so of two threads starting at once
        // one goes on and the other returns here. A Failed status from Java does not clear the
        // flag, so a later start returns here as well.
        if (s.isInitializationStarted) return;
        if (!s.isConsentSpecified) {
            lang::Log::Error(LogCategory, ConsentMissingMessage);
        } else {
            s.isInitializationStarted = true;
        }
    }
    // False here means the consent was missing. The event is raised after the lock is released: a
    // handler that asked IsConsentSpecified under it would block on the same mutex.
    if (!IsInitializationStarted()) {
        OnAppsFlyerInit().Raise(Status::Failed);
        return;
    }
    using S = android::JavaString;
    auto tracking = framework::QroAndroidJavaCallback::ProxyCallback<int32_t, S>(
        [](int32_t status, S message) { OnTrackingStarted(status, message.value_or(std::string())); }, -1.0f);
    auto conversion = framework::QroAndroidJavaCallback::ProxyCallback<S>(
        [](S campaign) { OnGetConversionData(campaign); }, -1.0f);
    Java::CallStatic(METHOD_INIT, settings.DeveloperKey, deviceId, settings.IsDebugEnabled, tracking,
                     conversion);
}

void QroAppsFlyerManager::SetUserConsent(bool isConsentAvailable) {
    Register();
    CustomDebug::LogFormat("[AppsFlyer] Requested set user consent to {0}", isConsentAvailable);
    // The player's answer as given, so the service knows when it may not track.
    Java::CallStatic(METHOD_SET_CONSENT, isConsentAvailable);
    {
        // Set after the Java call, so a start on another thread cannot pass the consent check
        // before Java has the answer. A refusal sets it too: the start then goes ahead with Java
        // knowing the choice.
        std::lock_guard lock(Get().mutex);
        Get().isConsentSpecified = true;
    }
    CustomDebug::LogFormat("[AppsFlyer] Set user consent to {0}", isConsentAvailable);
}

void QroAppsFlyerManager::LogRichEvent(const std::string& eventName,
                                       const framework::OptionalEventParameters& parameters) {
    if (!parameters) {
        Java::CallStatic(METHOD_LOG_RICH_EVENT, eventName, int32_t{0},
                         std::optional<android::JavaStringArray>(),
                         std::optional<android::JavaStringArray>());
        return;
    }
    // Java gets the map as two arrays matched by index: {a: 1, b: 2} becomes count 2, names [a, b]
    // and values [1, 2].
    android::JavaStringArray names, values;
    for (const auto& [name, value] : *parameters) {
        names.emplace_back(name);
        values.emplace_back(value);
    }
    Java::CallStatic(METHOD_LOG_RICH_EVENT, eventName, static_cast<int32_t>(names.size()), std::move(names),
                     std::move(values));
}

void QroAppsFlyerManager::LogEvent(const std::string& eventName, const std::optional<std::string>& value) {
    LogRichEvent(eventName, framework::EventParameters{{"af_param_1", value.value_or(std::string())}});
}

void QroAppsFlyerManager::LogPurchase(const std::string&, const std::string& currencyCode,
                                      const std::string& price, const std::string&,
                                      const std::string& androidPurchaseDataJson,
                                      const std::string& androidPurchaseSignature,
                                      const std::string& androidPublicKey) {
    switch (host::PlatformInfo::AndroidTarget()) {
        case host::AndroidTarget::GooglePlay:
            // Key, signature and purchase data go in the reverse of this method's own parameter
            // order. All are strings, so a swap would still compile.
            Java::CallStatic(METHOD_LOG_PURCHASE, androidPublicKey, androidPurchaseSignature,
                             androidPurchaseDataJson, currencyCode, price);
            return;
        case host::AndroidTarget::Amazon:
        case host::AndroidTarget::Huawei:
            // A price of "4.99" in "USD" becomes af_revenue=4.99 and af_currency=USD; the purchase
            // data, signature and key are not sent.
            LogRichEvent("af_purchase",
                         framework::EventParameters{{"af_revenue", price}, {"af_currency", currencyCode}});
            return;
        default:
            throw lang::NotImplementedException("Purchase logging is not implemented for this store target.");
    }
}

std::string QroAppsFlyerManager::GetAppsFlyerUID() {
    return Java::CallStatic<std::string>(METHOD_GET_USER_ID);
}

std::string QroAppsFlyerManager::GetCampaignName() {
    {
        std::lock_guard lock(Get().mutex);
        if (!Get().campaignName.empty()) return Get().campaignName;
    }
    // Asked without the lock, so conversion data can arrive meanwhile. The second check then keeps
    // that name and drops Java's answer; an empty answer leaves the field empty, and the next call
    // asks again.
    std::string answer = Java::CallStatic<std::string>(METHOD_GET_CAMPAIGN_NAME);
    std::lock_guard lock(Get().mutex);
    if (Get().campaignName.empty()) Get().campaignName = answer;
    return Get().campaignName;
}

void QroAppsFlyerManager::SetCustomerUserId(const std::string& id) {
    Java::CallStatic(METHOD_SET_CUSTOMER_USER_ID, id);
}

void QroAppsFlyerManager::OnTrackingStarted(int32_t status, const std::string& message) {
    // The cast accepts numbers outside the enumeration. A 7 falls to the default case, is logged
    // as "7" and is raised unchanged, so listeners have to cope with it; None takes the same path.
    const auto reported = static_cast<Status>(status);
    switch (reported) {
        case Status::Success:
            break;
        case Status::Failed:
            CustomDebug::LogError("AppsFlyer initialization fail " + message);
            break;
        case Status::Warning:
            CustomDebug::LogWarning("AppsFlyer initialization warning " + message);
            break;
        default:
            CustomDebug::LogErrorFormat("AppsFlyer initialization status {0}. Something went wrong.",
                                        InitializationStatusName(reported));
            break;
    }
    OnAppsFlyerInit().Raise(reported);
}

void QroAppsFlyerManager::OnGetConversionData(const std::optional<std::string>& campaign) {
    // An absent or empty campaign becomes DefaultCampaignName, so after conversion data the stored
    // name is not empty and GetCampaignName stops asking Java.
    std::string name = campaign && !campaign->empty() ? *campaign : std::string(DefaultCampaignName);
    {
        std::lock_guard lock(Get().mutex);
        Get().campaignName = name;
    }
    // Raised after the store and outside the lock, so a handler can call GetCampaignName and get
    // this name.
    OnConversionDataReceived().Raise(name);
}

void QroAppsFlyerManager::TrackCrossPromoImpression(const std::string& appId,
                                                    const framework::EventParameters& parameters,
                                                    std::function<void(bool)> callback) {
    Track(ImpressionEndpoint, appId, parameters, std::move(callback));
}

void QroAppsFlyerManager::TrackCrossPromoClick(const std::string& appId,
                                               const framework::EventParameters& parameters,
                                               std::function<void(bool)> callback) {
    Track(ClickEndpoint, appId, parameters, std::move(callback));
}

void QroAppsFlyerManager::Track(std::string_view endpoint, const std::string& appId,
                                const framework::EventParameters& parameters,
                                std::function<void(bool)> callback) {
    auto client = framework::http::WebRequestHttpClient::Create(endpoint);
    auto request = client->Get("/" + appId);
    for (const auto& [name, value] : parameters) request->SetParameter(name, value);
    auto cancellation = std::make_shared<lang::CancellationTokenSource>();
    // The continuation holds the cancellation source until the request has ended and the
    // main-thread task has run.
    request->SendAsync(cancellation->Token())
        .ContinueWith([callback = std::move(callback),
                       cancellation](const lang::Task<framework::http::HttpGetResponse>& sent) {
            // The completion test comes first, so Result is read only for a request that
            // succeeded. A 204 answer counts as failure.
            const bool success = sent.IsCompletedSuccessfully() && sent.Result().ResponseCode() == 200;
            WorkerTasks::PostToMainThread([callback, cancellation, success]() mutable {
                cancellation.reset();
                if (callback) callback(success);
            });
        });
}

void QroAppsFlyerManager::ResetStatics() {
    // The two events are left alone and keep their subscribers.
    std::lock_guard lock(Get().mutex);
    Get().isInitializationStarted = false;
    Get().isConsentSpecified = false;
    Get().campaignName.clear();
}

}  // namespace services
