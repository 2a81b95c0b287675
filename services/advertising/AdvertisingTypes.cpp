/*
 * Describes the advertising module's types to the runtime type registry. The builder's template
 * argument selects the DescribeType overload, which gives the type its registered name and links
 * it to its base, interfaces or fields. The links mirror the C++ hierarchy by hand, so a change of
 * inheritance or of a configuration member has to be repeated here. RegisterAdvertisingTypes is
 * the entry point that hands types to the registry.
 */
#include "services/advertising/AdvertisingTypes.h"

#include "platform/lang/TypeRegistry.h"
#include "services/advertising/AdPlacementsConfiguration.h"
#include "services/advertising/AdvertisingManager.h"
#include "services/advertising/AdvertisingManagerSettings.h"
#include "services/advertising/BannerModuleImplementor.h"
#include "services/advertising/CrossPromoModuleImplementor.h"
#include "services/advertising/DefaultAdvertisingTestData.h"
#include "services/advertising/InactivityTimer.h"
#include "services/advertising/InterstitialModuleImplementor.h"
#include "services/advertising/RewardedVideoModuleImplementor.h"

namespace services {

void DescribeType(lang::TypeBuilder<IEventAds>& t) {
    t.Named("Modules.Advertising.IEventAds").AsInterface();
}
// The event interface is attached at this level; the format implementors name this type as their
// base and add only the interface of their own format.
void DescribeType(lang::TypeBuilder<EventAdsImplementor>& t) {
    t.Named("Modules.Advertising.EventAdsImplementor").Interface<IEventAds>();
}
void DescribeType(lang::TypeBuilder<IBanner>& t) {
    t.Named("Modules.Advertising.IBanner").AsInterface();
}
void DescribeType(lang::TypeBuilder<BannerModuleImplementor>& t) {
    t.Named("Modules.Advertising.BannerModuleImplementor").Base<EventAdsImplementor>().Interface<IBanner>();
}
void DescribeType(lang::TypeBuilder<IInterstitial>& t) {
    t.Named("Modules.Advertising.IInterstitial").AsInterface();
}
void DescribeType(lang::TypeBuilder<InterstitialModuleImplementor>& t) {
    t.Named("Modules.Advertising.InterstitialModuleImplementor")
        .Base<EventAdsImplementor>()
        .Interface<IInterstitial>();
}
void DescribeType(lang::TypeBuilder<IRewardedVideo>& t) {
    t.Named("Modules.Advertising.IRewardedVideo").AsInterface();
}
void DescribeType(lang::TypeBuilder<RewardedVideoModuleImplementor>& t) {
    t.Named("Modules.Advertising.RewardedVideoModuleImplementor")
        .Base<EventAdsImplementor>()
        .Interface<IRewardedVideo>();
}
void DescribeType(lang::TypeBuilder<ICrossPromo>& t) {
    t.Named("Modules.Advertising.ICrossPromo").AsInterface();
}
void DescribeType(lang::TypeBuilder<CrossPromoModuleImplementor>& t) {
    t.Named("Modules.Advertising.CrossPromoModuleImplementor")
        .Base<EventAdsImplementor>()
        .Interface<ICrossPromo>();
}
// An interface that extends another one: it is marked as an interface and also linked to its
// parent, so the default test data below needs to name only this one to be tied to both.
void DescribeType(lang::TypeBuilder<IInGameAdvertisingAbTestData>& t) {
    t.Named("Modules.Advertising.IInGameAdvertisingAbTestData")
        .AsInterface()
        .Interface<framework::IAdvertisingAbTestData>();
}
void DescribeType(lang::TypeBuilder<DefaultAdvertisingTestData>& t) {
    t.Named("Modules.Advertising.DefaultAdvertisingTestData").Interface<IInGameAdvertisingAbTestData>();
}
void DescribeType(lang::TypeBuilder<AdvertisingManagerSettings>& t) {
    t.Named("Modules.Advertising.AdvertisingManagerSettings")
        .Interface<framework::IAdvertisingManagerSettings>();
}
// The base link ties the timer to the engine's behaviour type, as its C++ inheritance does.
void DescribeType(lang::TypeBuilder<InactivityTimer>& t) {
    t.Named("Modules.Advertising.InactivityTimer").Base<engine::Behaviour>();
}

// Each field pairs a text key with a member pointer. The key is a plain string, so renaming the
// C++ member does not change it, and data written with the old key depends on it staying the same.
void DescribeType(lang::TypeBuilder<AdPlacementsConfiguration>& t) {
    t.Named("Modules.Advertising.AdPlacementsConfiguration")
        .Field("rules", &AdPlacementsConfiguration::rules)
        .Field("placements", &AdPlacementsConfiguration::placements);
}
// The "+" in the name separates the outer type from the nested one, as .NET reflection writes
// nested types. The alias only shortens the member pointers.
void DescribeType(lang::TypeBuilder<AdPlacementsConfiguration::Rule>& t) {
    using R = AdPlacementsConfiguration::Rule;
    t.Named("Modules.Advertising.AdPlacementsConfiguration+Rule")
        .Field("registeredBy", &R::registeredBy)
        .Field("module", &R::module)
        .Field("name", &R::name)
        .Field("priority", &R::priority)
        .Field("condition", &R::condition);
}
// A placement's "rules" is its own member, separate from the "rules" of the enclosing
// configuration, although the keys are spelled alike.
void DescribeType(lang::TypeBuilder<AdPlacementsConfiguration::Placement>& t) {
    using P = AdPlacementsConfiguration::Placement;
    t.Named("Modules.Advertising.AdPlacementsConfiguration+Placement")
        .Field("registeredBy", &P::registeredBy)
        .Field("module", &P::module)
        .Field("name", &P::name)
        .Field("parent", &P::parent)
        .Field("rules", &P::rules)
        .Field("checker", &P::checker);
}

// A DescribeType overload only fills the builder it is given; being listed in this call is what
// passes a type to the registry by name.
void RegisterAdvertisingTypes() {
    lang::TypeRegistry::Register<AdvertisingManager, AdvertisingManagerSettings, AdPlacementsConfiguration,
                                 InactivityTimer>();
}

}  // namespace services
