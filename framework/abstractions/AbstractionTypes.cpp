// Registry declarations of the abstraction layer's contracts, records and enumerations (each type is
// declared in its own header).

#include "framework/abstractions/AbTestPopupData.h"
#include "framework/abstractions/IAbTestRewardSettingsData.h"
#include "framework/abstractions/IAbTestService.h"
#include "framework/abstractions/IAdvertisingManager.h"
#include "framework/abstractions/IAdvertisingManagerSettings.h"
#include "framework/abstractions/IAnalyticsManager.h"
#include "framework/abstractions/IAnalyticsManagerSettings.h"
#include "framework/abstractions/IAnalyticsProcessor.h"
#include "framework/abstractions/IAtTrackingManager.h"
#include "framework/abstractions/ICrossPromoAdvertisingAbTestData.h"
#include "framework/abstractions/ICrossPromoTracker.h"
#include "framework/abstractions/IEventsSamplingService.h"
#include "framework/abstractions/IHuaweiServices.h"
#include "framework/abstractions/ILocalizationManager.h"
#include "framework/abstractions/INotificationManager.h"
#include "framework/abstractions/IPrivacyManager.h"
#include "framework/abstractions/IPrivacyPopupContentTexts.h"
#include "framework/abstractions/IPurchaseAnalytics.h"
#include "framework/abstractions/IPurchaseAnalyticsParameters.h"
#include "framework/abstractions/ISoundManager.h"
#include "framework/abstractions/IStatisticsManager.h"
#include "framework/abstractions/IStoreManager.h"
#include "framework/abstractions/IStoreSettings.h"
#include "framework/abstractions/ISystemPopupService.h"
#include "framework/abstractions/ModulesSamplingAbTestData.h"
#include "framework/abstractions/RemoteAvailabilityAbTestData.h"

namespace framework {

// ---- enumerations

void DescribeType(lang::TypeBuilder<AdModule>& t) {
    // AdModule is the only enumeration here described with Flags(), so keep that call when editing
    // the list. The quoted texts are separate from the C++ identifiers: renaming an enumerator
    // breaks the build here but leaves its text as it was.
    t.Named("Modules.General.Abstraction.AdModule")
        .Flags()
        .Value("None", AdModule::None)
        .Value("RewardedVideo", AdModule::RewardedVideo)
        .Value("Interstitial", AdModule::Interstitial)
        .Value("Banner", AdModule::Banner);
}

// The TypeBuilder argument alone picks the overload, so each described type needs its own function
// of this shape. Because it sits in namespace framework beside the type, an unqualified call from
// another namespace can still find it through argument-dependent lookup.
void DescribeType(lang::TypeBuilder<AdActionResultType>& t) {
    t.Named("Modules.General.Abstraction.AdActionResultType")
        .Value("Error", AdActionResultType::Error)
        .Value("Success", AdActionResultType::Success)
        .Value("Skip", AdActionResultType::Skip)
        .Value("NoInternet", AdActionResultType::NoInternet)
        .Value("NotAvailable", AdActionResultType::NotAvailable);
}

// AbTestRvSettings builds its default lists from these enumerators, for example None, FreeReward,
// None, Rewarded. An enumerator added to the C++ type gets no entry here until a Value line is
// written for it, and the build does not point out the gap.
void DescribeType(lang::TypeBuilder<RewardedVideoShowingAdsState>& t) {
    t.Named("Modules.General.Abstraction.RewardedVideoShowingAdsState")
        .Value("None", RewardedVideoShowingAdsState::None)
        .Value("Rewarded", RewardedVideoShowingAdsState::Rewarded)
        .Value("FreeReward", RewardedVideoShowingAdsState::FreeReward);
}

// Text and enumerator are paired by hand. Writing "First" beside SystemPopupType::Second would
// still compile, so check each pair when adding or moving lines.
void DescribeType(lang::TypeBuilder<SystemPopupType>& t) {
    t.Named("Modules.General.Abstraction.SystemPopupType")
        .Value("None", SystemPopupType::None)
        .Value("First", SystemPopupType::First)
        .Value("Second", SystemPopupType::Second);
}

// Each line passes its enumerator explicitly, so a value does not depend on the line's position in
// the chain; inserting a line in the middle renumbers nothing.
void DescribeType(lang::TypeBuilder<UserAuthorizationStatus>& t) {
    t.Named("Modules.General.Abstraction.UserAuthorizationStatus")
        .Value("NotDetermined", UserAuthorizationStatus::NotDetermined)
        .Value("Restricted", UserAuthorizationStatus::Restricted)
        .Value("Denied", UserAuthorizationStatus::Denied)
        .Value("Authorized", UserAuthorizationStatus::Authorized);
}

void DescribeType(lang::TypeBuilder<PurchaseItemResultCode>& t) {
    t.Named("Modules.General.Abstraction.PurchaseItemResultCode")
        .Value("Ok", PurchaseItemResultCode::Ok)
        .Value("Failed", PurchaseItemResultCode::Failed)
        .Value("ValidationFailed", PurchaseItemResultCode::ValidationFailed)
        .Value("InvalidState", PurchaseItemResultCode::InvalidState);
}

// Texts are unique within one enumeration, not across them: "Failed" also belongs to
// PurchaseItemResultCode, just as "Invalid" belongs to both PurchaseValidationState and
// StoreItemStatus. Equal text does not mean equal number, so the type has to be known before a
// text is turned into a value.
void DescribeType(lang::TypeBuilder<PurchaseTransactionState>& t) {
    t.Named("Modules.General.Abstraction.PurchaseTransactionState")
        .Value("Failed", PurchaseTransactionState::Failed)
        .Value("Purchased", PurchaseTransactionState::Purchased)
        .Value("RePurchased", PurchaseTransactionState::RePurchased)
        .Value("Restored", PurchaseTransactionState::Restored);
}

// The neutral entry is "Undefined" here, "NotDetermined" in UserAuthorizationStatus and "None" in
// four other enumerations, so code working by text cannot count on "None" being present.
void DescribeType(lang::TypeBuilder<PurchaseValidationState>& t) {
    t.Named("Modules.General.Abstraction.PurchaseValidationState")
        .Value("Undefined", PurchaseValidationState::Undefined)
        .Value("Valid", PurchaseValidationState::Valid)
        .Value("Invalid", PurchaseValidationState::Invalid);
}

void DescribeType(lang::TypeBuilder<StoreItemStatus>& t) {
    t.Named("Modules.General.Abstraction.StoreItemStatus")
        .Value("None", StoreItemStatus::None)
        .Value("Actual", StoreItemStatus::Actual)
        .Value("Outdated", StoreItemStatus::Outdated)
        .Value("Invalid", StoreItemStatus::Invalid);
}

// ---- records

void DescribeType(lang::TypeBuilder<RewardedVideoPlacementSettings>& t) {
    // Field ties a text to a pointer to member. Renaming the C++ member stops the build here,
    // while the text stays the same until it is edited separately.
    t.Named("Modules.General.Abstraction.RewardedVideoPlacementSettings")
        .Field("showAdsState", &RewardedVideoPlacementSettings::showAdsState)
        .Field("reward", &RewardedVideoPlacementSettings::reward);
}

// Root of the test-data family: the four records below name it directly, and the advertising
// test-data contracts reach it through IAdvertisingAbTestData.
void DescribeType(lang::TypeBuilder<IAbTestData>& t) {
    t.Named("Modules.General.Abstraction.IAbTestData").AsInterface();
}

// A concrete record, so it has no AsInterface call: Interface names the contract it fulfils and
// Field exposes its data. The field text keeps the member's capital first letter, unlike
// "showAdsState" above.
void DescribeType(lang::TypeBuilder<RemoteAvailabilityAbTestData>& t) {
    t.Named("Modules.General.Abstraction.RemoteAvailabilityAbTestData")
        .Interface<IAbTestData>()
        .Field("IsApplicationEnabled", &RemoteAvailabilityAbTestData::IsApplicationEnabled);
}

// Lists its contract but no field, so this description gives no access to the data the record
// holds.
void DescribeType(lang::TypeBuilder<SamplingAbTestData>& t) {
    t.Named("Modules.General.Abstraction.SamplingAbTestData").Interface<IAbTestData>();
}

void DescribeType(lang::TypeBuilder<ModulesSamplingAbTestData>& t) {
    t.Named("Modules.General.Abstraction.ModulesSamplingAbTestData").Interface<IAbTestData>();
}

// The two version members are private and the class grants no friendship, so a Field call on them
// from this free function would not compile. The target version is reached as text through the
// class's own accessors.
void DescribeType(lang::TypeBuilder<AbTestPopupData>& t) {
    t.Named("Modules.General.Abstraction.AbTestPopupData").Interface<IAbTestData>();
}

// ---- contracts

void DescribeType(lang::TypeBuilder<IAdvertisingAbTestData>& t) {
    // AsInterface says what the type itself is, while Interface names a contract it extends. A
    // contract that builds on another needs both calls.
    t.Named("Modules.General.Abstraction.IAdvertisingAbTestData").AsInterface().Interface<IAbTestData>();
}
// Names its direct parent only. The link to IAbTestData takes two steps, through
// IAdvertisingAbTestData, so removing the parent from that description would cut this one off from
// the root as well.
void DescribeType(lang::TypeBuilder<ICrossPromoAdvertisingAbTestData>& t) {
    t.Named("Modules.General.Abstraction.ICrossPromoAdvertisingAbTestData")
        .AsInterface()
        .Interface<IAdvertisingAbTestData>();
}
void DescribeType(lang::TypeBuilder<IAbTestRewardSettingsData>& t) {
    t.Named("Modules.General.Abstraction.IAbTestRewardSettingsData")
        .AsInterface()
        .Interface<IAdvertisingAbTestData>();
}
// IInitializable here, IInitializationResultNotifier on IAdvertisingManager and
// IInitializableService on IHuaweiServices are three separate types despite their similar names;
// do not swap one for another when copying a block.
void DescribeType(lang::TypeBuilder<IAdvertisingService>& t) {
    t.Named("Modules.General.Abstraction.IAdvertisingService").AsInterface().Interface<IInitializable>();
}
void DescribeType(lang::TypeBuilder<IAdvertisingNecessaryInfo>& t) {
    t.Named("Modules.General.Abstraction.IAdvertisingNecessaryInfo").AsInterface();
}
void DescribeType(lang::TypeBuilder<IAdvertisingManagerSettings>& t) {
    t.Named("Modules.General.Abstraction.IAdvertisingManagerSettings").AsInterface();
}
void DescribeType(lang::TypeBuilder<IAdvertisingManager>& t) {
    t.Named("Modules.General.Abstraction.IAdvertisingManager")
        .AsInterface()
        .Interface<IInitializationResultNotifier>();
}
void DescribeType(lang::TypeBuilder<IHuaweiServices>& t) {
    t.Named("Modules.General.Abstraction.IHuaweiServices").AsInterface().Interface<IInitializableService>();
}
// The A/B test contracts from here to IAbTestServiceData list no parent. Their shared name prefix
// creates no relation between them in the descriptions.
void DescribeType(lang::TypeBuilder<IAbTestService>& t) {
    t.Named("Modules.General.Abstraction.IAbTestService").AsInterface();
}
void DescribeType(lang::TypeBuilder<IAbTestDataModel>& t) {
    t.Named("Modules.General.Abstraction.IAbTestDataModel").AsInterface();
}
void DescribeType(lang::TypeBuilder<IAbTestManifestInfo>& t) {
    t.Named("Modules.General.Abstraction.IAbTestManifestInfo").AsInterface();
}
void DescribeType(lang::TypeBuilder<IAbTestManifestModel>& t) {
    t.Named("Modules.General.Abstraction.IAbTestManifestModel").AsInterface();
}
void DescribeType(lang::TypeBuilder<IAbTestServiceData>& t) {
    t.Named("Modules.General.Abstraction.IAbTestServiceData").AsInterface();
}
void DescribeType(lang::TypeBuilder<IRemoteConfigModel>& t) {
    t.Named("Modules.General.Abstraction.IRemoteConfigModel").AsInterface();
}
void DescribeType(lang::TypeBuilder<IEventsSamplingService>& t) {
    t.Named("Modules.General.Abstraction.IEventsSamplingService").AsInterface();
}
// This and the next five contracts are building blocks, three for events and three for user
// properties. None is listed as extending another, so a typed logger is not described as a plain
// one, and the analytics contracts below must name each block they offer.
void DescribeType(lang::TypeBuilder<IEventLogger>& t) {
    t.Named("Modules.General.Abstraction.IEventLogger").AsInterface();
}
void DescribeType(lang::TypeBuilder<ITypedEventLogger>& t) {
    t.Named("Modules.General.Abstraction.ITypedEventLogger").AsInterface();
}
void DescribeType(lang::TypeBuilder<IMultipleTypedEventLogger>& t) {
    t.Named("Modules.General.Abstraction.IMultipleTypedEventLogger").AsInterface();
}
void DescribeType(lang::TypeBuilder<IUserPropertySetter>& t) {
    t.Named("Modules.General.Abstraction.IUserPropertySetter").AsInterface();
}
void DescribeType(lang::TypeBuilder<ITypedUserPropertySetter>& t) {
    t.Named("Modules.General.Abstraction.ITypedUserPropertySetter").AsInterface();
}
void DescribeType(lang::TypeBuilder<IMultipleTypedUserPropertySetter>& t) {
    t.Named("Modules.General.Abstraction.IMultipleTypedUserPropertySetter").AsInterface();
}
// Takes all six logging and property blocks. A block added to this contract needs its own
// Interface line here to appear in the description.
void DescribeType(lang::TypeBuilder<IAnalyticsManager>& t) {
    t.Named("Modules.General.Abstraction.IAnalyticsManager")
        .AsInterface()
        .Interface<IEventLogger>()
        .Interface<ITypedEventLogger>()
        .Interface<IMultipleTypedEventLogger>()
        .Interface<IUserPropertySetter>()
        .Interface<ITypedUserPropertySetter>()
        .Interface<IMultipleTypedUserPropertySetter>();
}
// Has four of the six blocks, without the two IMultipleTyped ones, and adds
// IInitializationResultNotifier, which IAnalyticsManager does not list. The two descriptions are
// therefore not interchangeable.
void DescribeType(lang::TypeBuilder<IAnalyticsProcessor>& t) {
    t.Named("Modules.General.Abstraction.IAnalyticsProcessor")
        .AsInterface()
        .Interface<IInitializationResultNotifier>()
        .Interface<IEventLogger>()
        .Interface<ITypedEventLogger>()
        .Interface<IUserPropertySetter>()
        .Interface<ITypedUserPropertySetter>();
}
void DescribeType(lang::TypeBuilder<IAnalyticsManagerSettings>& t) {
    t.Named("Modules.General.Abstraction.IAnalyticsManagerSettings").AsInterface();
}
// The narrowest of the three analytics contracts: only the untyped event and property blocks, plus
// IInitializable.
void DescribeType(lang::TypeBuilder<IAnalyticsService>& t) {
    t.Named("Modules.General.Abstraction.IAnalyticsService")
        .AsInterface()
        .Interface<IInitializable>()
        .Interface<IEventLogger>()
        .Interface<IUserPropertySetter>();
}
void DescribeType(lang::TypeBuilder<IPurchaseAnalytics>& t) {
    t.Named("Modules.General.Abstraction.IPurchaseAnalytics").AsInterface();
}
void DescribeType(lang::TypeBuilder<IPurchaseAnalyticsParameters>& t) {
    t.Named("Modules.General.Abstraction.IPurchaseAnalyticsParameters").AsInterface();
}
// Despite the similar name, this has no listed link to ICrossPromoAdvertisingAbTestData and is not
// part of the IAbTestData family.
void DescribeType(lang::TypeBuilder<ICrossPromoAdData>& t) {
    t.Named("Modules.General.Abstraction.ICrossPromoAdData").AsInterface();
}
void DescribeType(lang::TypeBuilder<ICrossPromoTracker>& t) {
    t.Named("Modules.General.Abstraction.ICrossPromoTracker").AsInterface();
}
void DescribeType(lang::TypeBuilder<IStoreManager>& t) {
    t.Named("Modules.General.Abstraction.IStoreManager").AsInterface();
}
void DescribeType(lang::TypeBuilder<IStoreSettings>& t) {
    t.Named("Modules.General.Abstraction.IStoreSettings").AsInterface();
}
void DescribeType(lang::TypeBuilder<IStoreItem>& t) {
    t.Named("Modules.General.Abstraction.IStoreItem").AsInterface();
}
// Only the name and the interface mark are recorded, so nothing here connects this contract to
// PurchaseItemResultCode or lists its members.
void DescribeType(lang::TypeBuilder<IPurchaseItemResult>& t) {
    t.Named("Modules.General.Abstraction.IPurchaseItemResult").AsInterface();
}
void DescribeType(lang::TypeBuilder<IPrivacyManager>& t) {
    t.Named("Modules.General.Abstraction.IPrivacyManager").AsInterface();
}
void DescribeType(lang::TypeBuilder<IPrivacyPopupContentTexts>& t) {
    t.Named("Modules.General.Abstraction.IPrivacyPopupContentTexts").AsInterface();
}
void DescribeType(lang::TypeBuilder<ISystemPopupService>& t) {
    t.Named("Modules.General.Abstraction.ISystemPopupService").AsInterface();
}
// When copying one of these short blocks, change both the template argument and the quoted name: a
// leftover name from the neighbour would compile and describe two types under one text.
void DescribeType(lang::TypeBuilder<INotificationManager>& t) {
    t.Named("Modules.General.Abstraction.INotificationManager").AsInterface();
}
void DescribeType(lang::TypeBuilder<IAtTrackingManager>& t) {
    t.Named("Modules.General.Abstraction.IAtTrackingManager").AsInterface();
}
void DescribeType(lang::TypeBuilder<ILocalizationManager>& t) {
    t.Named("Modules.General.Abstraction.ILocalizationManager").AsInterface();
}
void DescribeType(lang::TypeBuilder<ISoundManager>& t) {
    t.Named("Modules.General.Abstraction.ISoundManager").AsInterface();
}
void DescribeType(lang::TypeBuilder<IStatisticsManager>& t) {
    t.Named("Modules.General.Abstraction.IStatisticsManager").AsInterface();
}

}  // namespace framework
