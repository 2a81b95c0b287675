#pragma once
// The static bridge to the attribution service, which lives in the makers' Java library (class
// "com.kendral.QroAppsFlyerManager.QroAppsFlyerManager", named after this class): the Java calls, the
// consent and start-up guards and the two callbacks from Java (start-up status, conversion data), which run
// on the Java thread.
//
// The consent comes first: a start without a consent call is refused (the error goes to the application's
// log and OnAppsFlyerInit reports Failed), where the makers' code would quit the application. The consent
// reaches Java as the player gave it. A second start is ignored and reports nothing.
//
// Java calls are made from any thread (events come from worker tasks); the bridge's own state is guarded.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/abstractions/IEventLogger.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"
#include "services/attribution/AppsFlyerSettings.h"

namespace services {

class QroAppsFlyerManager {
  public:
    /// The start-up status the Java side reports.
    enum class InitializationStatus { None = 0, Success = 1, Failed = 2, Warning = 3 };

    static constexpr std::string_view METHOD_INIT = "QroAppsFlyerInit";
    static constexpr std::string_view METHOD_SET_CONSENT = "QroAppsFlyerSetUserConsent";
    static constexpr std::string_view METHOD_LOG_RICH_EVENT = "QroAppsFlyerLogRichEvent";
    static constexpr std::string_view METHOD_LOG_PURCHASE = "QroAppsFlyerLogPurchase";
    static constexpr std::string_view METHOD_GET_USER_ID = "QroAppsFlyerGetUserID";
    static constexpr std::string_view METHOD_GET_CAMPAIGN_NAME = "QroAppsFlyerGetCampaignName";
    static constexpr std::string_view METHOD_SET_CUSTOMER_USER_ID = "QroAppsFlyerSetCustomerUserId";
    static constexpr std::string_view METHOD_TRACK_CROSS_PROMO_CLICK = "QroAppsFlyerTrackCrossPromoClick";
    static constexpr std::string_view METHOD_TRACK_CROSS_PROMO_SHOW = "QroAppsFlyerTrackCrossPromoShow";
    static constexpr std::string_view ImpressionEndpoint = "https://impression.appsflyer.com";
    static constexpr std::string_view ClickEndpoint = "https://app.appsflyer.com";
    static constexpr std::string_view DefaultCampaignName = "CommonxPromo";
    static constexpr const char* LogCategory = "AppsFlyer";
    static constexpr const char* ConsentMissingMessage =
        "You should call SetUserConsent method before Initialize!";

    /// Raised on the Java thread with the start-up status (Failed at once for a start refused for want of
    /// consent).
    static lang::Event<InitializationStatus>& OnAppsFlyerInit();
    /// Raised on the Java thread with the campaign of the conversion data.
    static lang::Event<const std::string&>& OnConversionDataReceived();

    static bool IsInitializationStarted();
    static bool IsConsentSpecified();

    /// The asset's settings and DeviceInfo's device identifier.
    static void Initialize(std::optional<bool> isDebug = std::nullopt);
    static void Initialize(const AppsFlyerSettings& settings, const std::string& deviceId);
    static void SetUserConsent(bool isConsentAvailable);
    /// No parameters sends the count 0 and no arrays; an empty map the count 0 and two empty arrays.
    static void LogRichEvent(const std::string& eventName,
                             const framework::OptionalEventParameters& parameters);
    /// The event with the one parameter "af_param_1" (the empty text for none).
    static void LogEvent(const std::string& eventName, const std::optional<std::string>& value);
    /// By the build's store target: Google Play through Java (product name and transaction are not sent),
    /// Amazon and Huawei as the rich event "af_purchase"; any other target throws
    /// lang::NotImplementedException.
    static void LogPurchase(const std::string& productName, const std::string& currencyCode,
                            const std::string& price, const std::string& transactionId,
                            const std::string& androidPurchaseDataJson,
                            const std::string& androidPurchaseSignature, const std::string& androidPublicKey);
    static std::string GetAppsFlyerUID();
    /// The conversion data's campaign; while there is none, asks Java (and keeps a non-empty answer).
    static std::string GetCampaignName();
    static void SetCustomerUserId(const std::string& id);

    /// GET "<endpoint>/<appId>" with `parameters`; `callback` (may be empty) gets whether the answer was 200,
    /// on the main thread.
    static void TrackCrossPromoImpression(const std::string& appId,
                                          const framework::EventParameters& parameters,
                                          std::function<void(bool)> callback);
    static void TrackCrossPromoClick(const std::string& appId, const framework::EventParameters& parameters,
                                     std::function<void(bool)> callback);

    /// Java's callbacks (public for the proxies).
    static void OnTrackingStarted(int32_t status, const std::string& message);
    static void OnGetConversionData(const std::optional<std::string>& campaign);

    /// As at the first use (framework::StaticState, tests).
    static void ResetStatics();

  private:
    static void Track(std::string_view endpoint, const std::string& appId,
                      const framework::EventParameters& parameters, std::function<void(bool)> callback);
};

/// "None", "Success", "Failed", "Warning"; the number for any other value.
std::string InitializationStatusName(QroAppsFlyerManager::InitializationStatus status);

void DescribeType(lang::TypeBuilder<QroAppsFlyerManager>& t);

}  // namespace services
