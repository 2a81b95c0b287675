/*
 * Turns promotion data into tracking requests and events and hands them to the static bridge
 * QroAppsFlyerManager. Initialize collects the advertising identifier and relays the bridge's
 * conversion event; impressions and clicks read that identifier through TrackingParameters,
 * possibly on another thread, hence the mutex. Both become HTTP requests, while a shown
 * advertisement goes through Java as a rich event.
 */
#include "services/attribution/AppsFlyerCrossPromoTracker.h"

#include "framework/abstractions/IAdvertisingIdentifier.h"
#include "framework/services/Services.h"
#include "platform/android/LinkOpener.h"
#include "platform/lang/Log.h"
#include "services/attribution/QroAppsFlyerManager.h"

namespace services {

void DescribeType(lang::TypeBuilder<AppsFlyerCrossPromoTracker>& t) {
    t.Named("Modules.AppsFlyer.AppsFlyerCrossPromoTracker").Interface<framework::ICrossPromoTracker>();
}

std::string AppsFlyerCrossPromoTracker::CampaignName() const {
    return QroAppsFlyerManager::GetCampaignName();
}

void AppsFlyerCrossPromoTracker::Initialize() {
    // Without the service, or until its answer comes, advertisingId_ stays empty and requests
    // carry an empty "advertising_id".
    if (auto advertising = framework::Services::GetService<framework::IAdvertisingIdentifier>())
        advertising->GetAdvertisingIdentifier([this](const std::string& id) {
            std::lock_guard lock(mutex_);
            advertisingId_ = id;
        });
    // Subscribed before the start so that early conversion data is not missed. The relayed event
    // drops the campaign; a listener can read it with CampaignName, since the bridge stores the
    // name before it raises.
    conversion_ =
        QroAppsFlyerManager::OnConversionDataReceived().Subscribe(lang::Delegate<void(const std::string&)>(
            [this](const std::string&) { onConversionDataReceived_.Raise(); }));
    // The bridge is shared with the analytics back-end: if that has already started it, this start
    // is ignored and the subscription above still works.
    QroAppsFlyerManager::Initialize();
}

framework::EventParameters AppsFlyerCrossPromoTracker::TrackingParameters(
    const framework::ICrossPromoAdData& data, const std::string& placement,
    const std::string& version) const {
    std::string advertisingId;
    {
        std::lock_guard lock(mutex_);
        advertisingId = advertisingId_;
    }
    return framework::EventParameters{{"pid", data.MediaSource()},
                                      {"c", data.CampaignName()},
                                      {"af_siteid", data.CurrentAppId()},
                                      {"af_c_id", data.CampainId()},
                                      {"af_sub1", placement},
                                      {"af_sub2", version},
                                      {"af_sub5", data.PromotionId()},
                                      {"af_ad", data.PortraitContentName()},
                                      {"af_click_lookback", data.ClickLookbackPeriod()},
                                      {"af_viewthrough_lookback", data.ViewthroughLookbackPeriod()},
                                      {"advertising_id", advertisingId}};
}

void AppsFlyerCrossPromoTracker::TrackImpression(std::shared_ptr<framework::ICrossPromoAdData> data,
                                                 const std::string& placement, const std::string& version) {
    if (!data) return;
    // A copy for the callback, which runs on the main thread once the request has ended.
    const std::string appId = data->AppId();
    QroAppsFlyerManager::TrackCrossPromoImpression(
        appId, TrackingParameters(*data, placement, version), [appId](bool success) {
            if (!success) lang::Log::Warning(LogCategory, "Impression of " + appId + " not tracked");
        });
}

void AppsFlyerCrossPromoTracker::TrackClickAndOpenStore(std::shared_ptr<framework::ICrossPromoAdData> data,
                                                        const std::string& placement,
                                                        const std::string& version) {
    if (!data) return;
    QroAppsFlyerManager::TrackCrossPromoClick(data->AppId(), TrackingParameters(*data, placement, version),
                                              nullptr);
    // The store opens without waiting for the click request, whose result is not reported.
    android::LinkOpener::Open(data->StoreUrl());
}

void AppsFlyerCrossPromoTracker::TrackAdShow(const std::string& eventName, const std::string& status,
                                             std::shared_ptr<framework::ICrossPromoAdData> data,
                                             bool isWatched) {
    framework::EventParameters parameters{{"af_event", eventName}, {"af_status", status}};
    // Without data the event still goes out, with name, status and watched flag but no "af_c_id".
    if (data) parameters["af_c_id"] = data->CampainId();
    parameters["af_is_watched"] = isWatched ? "true" : "false";
    QroAppsFlyerManager::LogRichEvent("af_cross_promotion", parameters);
}

}  // namespace services
