#pragma once
// The framework's fixed set of common reports. In this program only the advertisement revenue report does
// something: each paid impression becomes the Firebase event "purchase". The other reports (advertisement
// life cycle, sessions, levels, unlocks) are kept for the callers that make them and send nothing.

#include <cstdint>
#include <map>
#include <string>

#include "platform/lang/Type.h"

namespace services {

class CommonEvents {
  public:
    enum class LevelResult { Complete = 0, Fail = 1, Exit = 2, Reload = 3, Skip = 4 };
    enum class UnlockType {
        Free = 0,
        InApp = 1,
        Ads = 2,
        Progress = 3,
        Roulette = 4,
        DailyGift = 5,
        Other = 6
    };
    using OptionalParameters = std::map<std::string, std::string>;

    /// The session's identifier: empty, nothing sets it.
    static const std::string& SessionId();

    /// "purchase" with "adUnitIdentifier", "currency" "USD", "networkName" and "location" (from the
    /// impression's "network_name" and "country_code", empty when missing or unreadable) and "value" (the
    /// revenue, a float). A negative revenue (unknown) sends nothing. The service name is not sent.
    static void SendImpressionData(const std::string& serviceName, const std::string& impressionJsonData,
                                   const std::string& adIdentifier, float revenue);

    static void SendAdRequest(const std::string&, const std::string&, const std::string&) {}
    static void SendAdRespond(const std::string&, const std::string&, int32_t, const std::string&,
                              const std::string&, const std::string&) {}
    static void SendAdShow(const std::string&, const std::string&, const std::string&, int32_t,
                           const std::string&, const std::string&, const std::string&) {}
    static void SendAdClick(const std::string&, const std::string&, const std::string&, const std::string&) {}
    static void SendAdExpire(const std::string&, const std::string&, int32_t, const std::string&) {}
    static void SendAdAvailabilityCheck(const std::string&, const std::string&, int32_t, const std::string&,
                                        const std::string&) {}
    static void SendSessionStart() {}
    static void SendSessionFinish(int32_t) {}
    static void SendLevelStart(int32_t, const std::string&, const OptionalParameters&) {}
    static void SendLevelFinish(int32_t, int32_t, LevelResult, const std::string&,
                                const OptionalParameters&) {}
    static void SendSubLevelStart(int32_t, int32_t, const std::string&) {}
    static void SendSubLevelFinish(int32_t, int32_t, int32_t, LevelResult, const std::string&) {}
    static void SendUnlockContent(int32_t, UnlockType, const std::string&, const std::string&) {}
};

void DescribeType(lang::TypeBuilder<CommonEvents::LevelResult>& t);
void DescribeType(lang::TypeBuilder<CommonEvents::UnlockType>& t);

}  // namespace services
