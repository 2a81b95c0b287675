#pragma once
// The attribution back-end of the analytics processor (an IAnalyticsService), made by start-up from the
// settings asset QroAppsFlyerSettings. Its start is the bridge's: the Java side's status becomes the
// back-end's (see ToFrameworkStatus). Events go to the service from a
// worker task each, in no order between them; user properties have no place there and are dropped.

#include <functional>
#include <mutex>
#include <string>

#include "services/attribution/AppsFlyerSettings.h"
#include "services/attribution/QroAppsFlyerManager.h"
#include "services/common/AnalyticsBackEnd.h"

namespace services {

class AppsFlyerAnalyticsServiceImplementor final : public AnalyticsBackEnd {
  public:
    static constexpr const char* LogCategory = "AppsFlyer";

    explicit AppsFlyerAnalyticsServiceImplementor(AppsFlyerSettings settings);

    /// The identifier the start uses.
    void SetDeviceId(const std::string& id) override;
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;
    void SendEvent(const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override;
    void SetUserProperty(const std::string&, const std::string&) override {}

    /// The attribution id of this install.
    std::string QroAppsFlyerGetAppsFlyerUID();
    static void LogPurchase(const std::string& productName, const std::string& currencyCode,
                            const std::string& price, const std::string& transactionId,
                            const std::string& androidPurchaseDataJson,
                            const std::string& androidPurchaseSignature, const std::string& androidPublicKey);
    void TrackCrossPromoImpression(const std::string& appId, const framework::EventParameters& parameters,
                                   std::function<void(bool)> callback);
    void TrackCrossPromoClick(const std::string& appId, const framework::EventParameters& parameters);

    /// The bridge's status as the framework's: None and Failed give Failed, any value outside the four None.
    static framework::InitializationStatus ToFrameworkStatus(
        QroAppsFlyerManager::InitializationStatus status);

  private:
    void OnAppsFlyerInit(QroAppsFlyerManager::InitializationStatus status);

    AppsFlyerSettings appsFlyerSettings_;
    std::mutex mutex_;
    std::string deviceId_;
    lang::Subscription bridgeInitialized_;
};

void DescribeType(lang::TypeBuilder<AppsFlyerAnalyticsServiceImplementor>& t);

}  // namespace services
