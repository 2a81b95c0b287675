/*
 * Joins the analytics processor's back-end interface to the static bridge QroAppsFlyerManager,
 * which makes the Java calls. A start subscribes to the bridge's status event, passes on the
 * settings and the stored device identifier, and ends when OnAppsFlyerInit converts the status and
 * reports it. Consent has to be given before the start, or the bridge answers Failed.
 */
#include "services/attribution/AppsFlyerAnalyticsServiceImplementor.h"

#include "services/common/WorkerTasks.h"

namespace services {

using framework::InitializationStatus;
using BridgeStatus = QroAppsFlyerManager::InitializationStatus;

void DescribeType(lang::TypeBuilder<AppsFlyerAnalyticsServiceImplementor>& t) {
    t.Named("Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor")
        .Interface<framework::IAnalyticsService>();
}

AppsFlyerAnalyticsServiceImplementor::AppsFlyerAnalyticsServiceImplementor(AppsFlyerSettings settings)
    : appsFlyerSettings_(std::move(settings)) {}

// An identifier set after Initialize has taken its copy does not reach that start.
void AppsFlyerAnalyticsServiceImplementor::SetDeviceId(const std::string& id) {
    std::lock_guard lock(mutex_);
    deviceId_ = id;
}

void AppsFlyerAnalyticsServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    QroAppsFlyerManager::SetUserConsent(isConsentAvailable);
}

void AppsFlyerAnalyticsServiceImplementor::Initialize() {
    // Subscribed before the bridge is called, because a start refused for want of consent raises
    // Failed inside that call; a later subscription would miss it.
    bridgeInitialized_ = QroAppsFlyerManager::OnAppsFlyerInit().Subscribe(
        lang::Delegate<void(BridgeStatus)>(this, &AppsFlyerAnalyticsServiceImplementor::OnAppsFlyerInit));
    std::string deviceId;
    {
        // Copied under the lock and used after it, so the mutex is not held while the bridge runs
        // its status handlers.
        std::lock_guard lock(mutex_);
        deviceId = deviceId_;
    }
    QroAppsFlyerManager::Initialize(appsFlyerSettings_, deviceId);
}

void AppsFlyerAnalyticsServiceImplementor::OnAppsFlyerInit(BridgeStatus status) {
    // One start gives one report: with the subscription dropped, a later status from the bridge no
    // longer reaches ReportStart.
    bridgeInitialized_.Reset();
    ReportStart(ToFrameworkStatus(status));
}

InitializationStatus AppsFlyerAnalyticsServiceImplementor::ToFrameworkStatus(BridgeStatus status) {
    switch (status) {
        case BridgeStatus::None:
            return InitializationStatus::Failed;
        case BridgeStatus::Success:
            return InitializationStatus::Success;
        case BridgeStatus::Failed:
            return InitializationStatus::Failed;
        case BridgeStatus::Warning:
            return InitializationStatus::Warning;
    }
    // Reached when Java sends a number outside the enumeration: the bridge casts a 7 unchecked, it
    // matches no case and becomes None.
    return InitializationStatus::None;
}

void AppsFlyerAnalyticsServiceImplementor::SendEvent(const std::string& eventName,
                                                     const framework::OptionalEventParameters& parameters) {
    // The task holds its own copies of name and parameters, since the caller's may be gone when it
    // runs.
    WorkerTasks::Run(LogCategory, "Sending the event " + eventName,
                     [eventName, parameters] { QroAppsFlyerManager::LogRichEvent(eventName, parameters); });
}

std::string AppsFlyerAnalyticsServiceImplementor::QroAppsFlyerGetAppsFlyerUID() {
    return QroAppsFlyerManager::GetAppsFlyerUID();
}

void AppsFlyerAnalyticsServiceImplementor::LogPurchase(
    const std::string& productName, const std::string& currencyCode, const std::string& price,
    const std::string& transactionId, const std::string& androidPurchaseDataJson,
    const std::string& androidPurchaseSignature, const std::string& androidPublicKey) {
    QroAppsFlyerManager::LogPurchase(productName, currencyCode, price, transactionId, androidPurchaseDataJson,
                                     androidPurchaseSignature, androidPublicKey);
}

void AppsFlyerAnalyticsServiceImplementor::TrackCrossPromoImpression(
    const std::string& appId, const framework::EventParameters& parameters,
    std::function<void(bool)> callback) {
    QroAppsFlyerManager::TrackCrossPromoImpression(appId, parameters, std::move(callback));
}

void AppsFlyerAnalyticsServiceImplementor::TrackCrossPromoClick(
    const std::string& appId, const framework::EventParameters& parameters) {
    QroAppsFlyerManager::TrackCrossPromoClick(appId, parameters, nullptr);
}

}  // namespace services
