/*
 * Reports the attribution identifier to Firebase behind a stored flag: the flag is read first, the
 * event goes out, then the flag is raised, so later calls return early.
 */
#include "game/core/analytics/Firebase.h"

#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "services/attribution/AppsFlyerAnalyticsServiceImplementor.h"
#include "services/firebase/FirebaseAnalyticsServiceImplementor.h"

namespace game {

void Firebase::TrySendAppsflyerIDEvent() {
    auto processor = framework::Services::AnalyticsProcessor();
    auto attribution =
        processor ? processor->GetService<services::AppsFlyerAnalyticsServiceImplementor>() : nullptr;
    // This return and the next leave the flag untouched, which keeps a later call able to send.
    if (!attribution || IsAppsflyerIdSended()) return;
    auto analytics = framework::Services::AnalyticsManager();
    if (!analytics) return;
    analytics->SendEvent(
        lang::TypeOf<services::FirebaseAnalyticsServiceImplementor>(), "appsflyer_id_did_fetch",
        framework::EventParameters{{"appsflyer_id", attribution->QroAppsFlyerGetAppsFlyerUID()}});
    // Raised last, so it stands only once the event was handed to the manager.
    SetIsAppsflyerIdSended(true);
}

bool Firebase::IsAppsflyerIdSended() {
    return framework::CustomPlayerPrefs::GetBool(IS_APPSFLYER_ID_SENDED_KEY, false);
}

void Firebase::SetIsAppsflyerIdSended(bool value) {
    framework::CustomPlayerPrefs::SetBool(IS_APPSFLYER_ID_SENDED_KEY, value);
}

}  // namespace game
