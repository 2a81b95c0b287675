/*
 * Gives the type registry what it needs to find this module's classes by text name. DescribeType
 * lists the settings asset's fields as pairs of name and member pointer, and
 * RegisterMediationTypes hands the classes to the registry in two groups. Nothing is created here,
 * and no state is kept beyond what the registry holds.
 */
#include "services/mediation/MediationTypes.h"

#include "platform/lang/TypeRegistry.h"
#include "services/consent/GDPRWindowController.h"
#include "services/consent/UserConsentLocalization.h"
#include "services/consent/UserConsentSettings.h"
#include "services/editorads/EditorAdvertising.h"
#include "services/mediation/MaxAdvertisingServiceImplementor.h"
#include "services/mediation/MaxDebuggerService.h"
#include "services/mediation/MaxPrivacyManager.h"
#include "services/mediation/QroMaxSettings.h"

namespace services {

// The field names are plain strings beside the member pointers, so renaming a C++ member does not
// change the name it is known by. A field added to the class stays unknown to this description
// until it gets a line here. The last entry names the lower-case data member, not the accessor
// that differs from it by its capital letter.
void DescribeType(lang::TypeBuilder<QroMaxSettings>& t) {
    // The registered name is independent of the C++ namespace: a lookup must use this dotted text,
    // not "services::QroMaxSettings".
    t.Named("Modules.Max.QroMaxSettings")
        .Field("ConsentApiClassesNames", &QroMaxSettings::ConsentApiClassesNames)
        .Field("SdkKey", &QroMaxSettings::SdkKey)
        .Field("IsBannerEnabled", &QroMaxSettings::IsBannerEnabled)
        .Field("BannerId", &QroMaxSettings::BannerId)
        .Field("IsInterstitialEnabled", &QroMaxSettings::IsInterstitialEnabled)
        .Field("InterstitialId", &QroMaxSettings::InterstitialId)
        .Field("IsRewardedEnabled", &QroMaxSettings::IsRewardedEnabled)
        .Field("RewardedId", &QroMaxSettings::RewardedId)
        .Field("BannerPosition", &QroMaxSettings::BannerPosition)
        .Field("PhoneBannerWidth", &QroMaxSettings::PhoneBannerWidth)
        .Field("TabletBannerWidth", &QroMaxSettings::TabletBannerWidth)
        .Field("EnableAdaptiveBanners", &QroMaxSettings::EnableAdaptiveBanners)
        .Field("ForceBanners", &QroMaxSettings::ForceBanners)
        .Field("ShouldStopAutoRefreshOnAdExpand", &QroMaxSettings::ShouldStopAutoRefreshOnAdExpand)
        .Field("PrivacyUrl", &QroMaxSettings::PrivacyUrl)
        .Field("TermsUrl", &QroMaxSettings::TermsUrl)
        .Field("EnabledAdapters", &QroMaxSettings::EnabledAdapters)
        .Field("consentApiClassesNamesIncludingAssemblies",
               &QroMaxSettings::consentApiClassesNamesIncludingAssemblies);
}

// A new class of these modules that must be found by name has to be added to one of the two lists.
void RegisterMediationTypes() {
    lang::TypeRegistry::Register<QroMaxSettings, MaxPrivacyManager, MaxDebuggerService, MaxDebuggerEnabler,
                                 MaxAdvertisingServiceImplementor, MaxBannerModuleImplementor,
                                 MaxInterstitialModuleImplementor, MaxRewardedAdModuleImplementor,
                                 UserConsentSettings, UserConsentLocalization, UserConsentLanguage,
                                 GDPRWindowController, HindiBlockController, HindiGlyph>();
    // The simulated network's classes, kept apart from the real adapter and the consent window
    // above.
    lang::TypeRegistry::Register<
        AdvertisingEditorSettings, AdvertisingEditorCanvas, BannerView, EditorAdvertisingServiceImplementor,
        AdvertisingEditorBannerModuleImplementor, AdvertisingEditorInterstitialModuleImplementor,
        AdvertisingEditorRewardedVideoModuleImplementor>();
}

}  // namespace services
