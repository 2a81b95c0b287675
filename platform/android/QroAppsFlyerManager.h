#pragma once
// The makers' attribution class "com.kendral.QroAppsFlyerManager.QroAppsFlyerManager" as this desktop's
// device has it. It carries the attribution service: seven static methods and two callbacks.
//
//   QroAppsFlyerInit(devKey, deviceId, isDebug, onTrackingStarted, onConversionData)
//       starts tracking; on the Java thread it then calls onTrackingStarted with `OnCallback(int status,
//       String message)` (1 Success, "" unless scripted) and, once tracking is up, onConversionData with
//       `OnCallback(String campaign)` (null for an organic install unless scripted). A second start is
//       refused by the library: logged, nothing called.
//   QroAppsFlyerSetUserConsent(boolean)
//   QroAppsFlyerLogRichEvent(name, count, String[] names, String[] values): count must match both arrays
//       (0 with both null); a mismatch throws IllegalArgumentException as the library does.
//   QroAppsFlyerLogPurchase(publicKey, signature, purchaseData, currency, price)
//   QroAppsFlyerGetUserID() -> the install's attribution id, made once per install and kept in the user
//       data directory (file "appsflyer-uid"): "<unix ms>-<19 digits>", from the clock and the directory,
//       so a pinned clock and the same directory give the same id.
//   QroAppsFlyerGetCampaignName() -> the campaign of the last conversion data, empty before.
//   QroAppsFlyerSetCustomerUserId(id)
//
// Every call that leaves the device is one line of the outbox "appsflyer" (see platform/sdk/outbox):
// "init", "setUserConsent", "logRichEvent", "logPurchase", "setCustomerUserId", arguments in call order.
// Secrets do not go there in the clear: the developer key, the store's public key and the purchase
// signature are masked to their last four characters, and the purchase data to its length. Safe from any
// attached thread (events arrive from worker threads). Tests script the start answer and the campaign here,
// or any call through JavaRuntime::Script.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/android/JavaValue.h"

namespace android {

class JavaRuntime;

class QroAppsFlyerManager {
  public:
    static constexpr std::string_view ClassName = "com.kendral.QroAppsFlyerManager.QroAppsFlyerManager";
    static constexpr std::string_view Vendor = "appsflyer";
    static constexpr std::string_view UidFileName = "appsflyer-uid";
    static constexpr const char* LogCategory = "QroAppsFlyerManager";
    /// The start statuses the library reports (the bridge's numbers).
    static constexpr int32_t StatusNone = 0;
    static constexpr int32_t StatusSuccess = 1;
    static constexpr int32_t StatusFailed = 2;
    static constexpr int32_t StatusWarning = 3;

    /// Defines the Java class in `runtime`, which must outlive this object.
    explicit QroAppsFlyerManager(JavaRuntime& runtime);
    QroAppsFlyerManager(const QroAppsFlyerManager&) = delete;
    QroAppsFlyerManager& operator=(const QroAppsFlyerManager&) = delete;

    bool IsStarted() const;
    /// The consent last given; none before the first call.
    std::optional<bool> Consent() const;

    /// "****" and the last four characters (all of a text of four or fewer are masked).
    static std::string Mask(std::string_view secret);

    // ---- scripting (tests)
    /// What the start reports next: `status` (any int, even outside 0 to 3) and its message.
    void ScriptStart(int32_t status, std::string message);
    /// The campaign the conversion data carries (none: an organic install, null).
    void ScriptCampaign(JavaString campaign);

  private:
    JavaValue Init(const JavaArgs& args);
    std::string UserId();

    JavaRuntime& runtime_;
    mutable std::mutex mutex_;
    bool started_ = false;
    std::optional<bool> consent_;
    int32_t startStatus_ = StatusSuccess;
    std::string startMessage_;
    JavaString campaign_;
    std::string lastCampaign_;
    std::string userId_;
};

}  // namespace android
