#pragma once
// The attribution service's identifier of this install, sent once to Firebase as "appsflyer_id_did_fetch"
// (start-up calls it 3 seconds after the game starts). Without the attribution back-end the event waits for
// a later start.

namespace game {

class Firebase {
  public:
    static constexpr const char* IS_APPSFLYER_ID_SENDED_KEY = "is_appsflyer_id_sended";

    static void TrySendAppsflyerIDEvent();
    static bool IsAppsflyerIdSended();
    static void SetIsAppsflyerIdSended(bool value);
};

}  // namespace game
