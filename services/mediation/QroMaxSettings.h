#pragma once
// The mediation adapter's settings asset ("QroMaxSettings"): the SDK key, one ad unit per format with its
// switch, the banner's position and widths, the links to the terms of use and the privacy policy, and the
// classes that receive the user's consent. The SDK key is the account's credential: it lives only here, in
// the designers' data, never in code or logs.

#include <string>
#include <vector>

#include "framework/services/AssetSingleton.h"
#include "platform/sdk/mediation/MaxSdk.h"

namespace services {

class QroMaxSettings : public framework::AssetSingleton<QroMaxSettings> {
  public:
    /// Partner managers that take the consent, by short name; an editing aid nothing reads at run time.
    std::vector<std::string> ConsentApiClassesNames = {
        "QroAppsFlyerManager",  "QroFirebaseManager", "QroTenjinManager", "QroTapjoyManager",
        "QroFacebookManager",   "QroAdmobManager",    "QroTapdaqManager", "QroAppLovinManager",
        "QroIronSourceManager", "QroAppodealManager", "AppLovinManager",  "QroAppseeManager",
        "QroMintegralManager",  "QroMoPubManager",    "FirebaseManager",  "AmplitudeManager"};
    std::string SdkKey;
    bool IsBannerEnabled = true;
    std::string BannerId;
    bool IsInterstitialEnabled = true;
    std::string InterstitialId;
    bool IsRewardedEnabled = true;
    std::string RewardedId;
    sdk::MaxBannerPosition BannerPosition = sdk::MaxBannerPosition::BottomCenter;
    int32_t PhoneBannerWidth = 320;
    int32_t TabletBannerWidth = 728;
    /// Nothing reads these three at run time.
    bool EnableAdaptiveBanners = false;
    bool ForceBanners = false;
    bool ShouldStopAutoRefreshOnAdExpand = true;
    std::string PrivacyUrl = "https://orvane.games/privacy";
    std::string TermsUrl = "https://orvane.games/terms";
    /// The mediation network adapters of the build; nothing reads it at run time.
    std::vector<std::string> EnabledAdapters = {"ByteDanceAdapter", "FacebookAdapter",   "FyberAdapter",
                                                "GoogleAdapter",    "IronSourceAdapter", "MintegralAdapter",
                                                "EngineAdsAdapter", "VungleAdapter"};

    /// The full type names whose static SetUserConsent(bool) receives the consent, in call order.
    const std::vector<std::string>& ConsentApiClassesNamesIncludingAssemblies() const {
        return consentApiClassesNamesIncludingAssemblies;
    }

    std::vector<std::string> consentApiClassesNamesIncludingAssemblies;
};

void DescribeType(lang::TypeBuilder<QroMaxSettings>& t);

}  // namespace services
