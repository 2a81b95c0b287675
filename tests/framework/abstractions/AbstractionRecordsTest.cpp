/*
 * Checks the plain records and enums of the abstraction layer: their defaults, how they parse and
 * compare, and the names the type registry gives them. The cases use bare TEST without a fixture,
 * so no engine runs and each case builds its own objects. Two go beyond single records: one sends
 * privacy records through a real event aggregator to a listener, the other selects pop-up texts
 * through a small implementation of the abstract class. Exact default values are pinned, so
 * changing a default means changing its case too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/AbTestPopupData.h"
#include "framework/abstractions/AbTestRvSettings.h"
#include "framework/abstractions/AdAvailabilityParameter.h"
#include "framework/abstractions/AdModule.h"
#include "framework/abstractions/ModulesSamplingAbTestData.h"
#include "framework/abstractions/PrivacyFirstGdprPopupReadyToShow.h"
#include "framework/abstractions/PrivacyPersonalDataDeletingDetected.h"
#include "framework/abstractions/PrivacyPopupContentTexts.h"
#include "framework/abstractions/SamplingAbTestData.h"
#include "framework/abstractions/VersionNumber.h"
#include "framework/services/InitializationStatus.h"
#include "host/events/EventAggregator.h"
#include "platform/lang/Exceptions.h"

namespace framework {
namespace {

// The two sets are separate objects, and comparing shared pointers compares identity, so OfType
// has to hand back the very set held here and not an equal copy.
class Texts final : public PrivacyPopupContentTexts {
  public:
    lang::Event<>& OnSystemPopupsContentTextsChanged() override { return changed_; }
    std::shared_ptr<PopupContentTexts> FirstSystemPopupContentTexts() override { return first; }
    std::shared_ptr<PopupContentTexts> SecondSystemPopupContentTexts() override { return second; }
    std::shared_ptr<PopupContentTexts> first = std::make_shared<PopupContentTexts>("1", "", "", "");
    std::shared_ptr<PopupContentTexts> second = std::make_shared<PopupContentTexts>("2", "", "", "");

  private:
    lang::Event<> changed_;
};

TEST(PrivacyPopupContentTextsTest, OfTypePicksTheSetAndRejectsOtherValues) {
    Texts texts;
    EXPECT_EQ(texts.OfType(SystemPopupType::None), nullptr);
    EXPECT_EQ(texts.OfType(SystemPopupType::First), texts.first);
    EXPECT_EQ(texts.OfType(SystemPopupType::Second), texts.second);
    // Written out instead of EXPECT_THROW because the parameter name and the message are checked
    // as well. The value 3 matches none of the enumerators used above, and the message has to
    // contain it.
    try {
        texts.OfType(static_cast<SystemPopupType>(3));
        ADD_FAILURE() << "no error";
    } catch (const lang::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "systemPopupType");
        EXPECT_NE(std::string(e.what()).find("3"), std::string::npos);
    }
}

// The privacy records travel through the host's event aggregator, each to the handlers of its own type.
TEST(PrivacyEventsTest, EachRecordReachesItsOwnHandlersThroughTheAggregator) {
    // The two bases differ only in their template argument, which gives two overloads of
    // OnHandleEventAsync told apart by the record type.
    struct Listener : host::IEventSubscriber<PrivacyPersonalDataDeletingDetected>,
                      host::IEventSubscriber<PrivacyFirstGdprPopupReadyToShow> {
        std::vector<std::string> heard;
        lang::Task<void> OnHandleEventAsync(
            const std::shared_ptr<PrivacyPersonalDataDeletingDetected>&) override {
            heard.push_back("deleted");
            return {};
        }
        lang::Task<void> OnHandleEventAsync(
            const std::shared_ptr<PrivacyFirstGdprPopupReadyToShow>&) override {
            heard.push_back("popup ready");
            return {};
        }
    };
    auto aggregator = std::make_shared<host::EventAggregator>();
    auto listener = std::make_shared<Listener>();
    aggregator->AddObjectSubscriber(listener);
    EXPECT_TRUE(aggregator->PublishEventAsync(std::make_shared<PrivacyPersonalDataDeletingDetected>())
                    .IsCompletedSuccessfully());
    aggregator->PublishEventAsync(std::make_shared<PrivacyFirstGdprPopupReadyToShow>());
    // Both overloads write to the same list, so this checks order and separation together: a
    // record delivered to the wrong handler as well would leave a third entry.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"deleted", "popup ready"}));
    // The registered name is a text of its own and does not follow the C++ namespace, so moving
    // the class must not change it.
    EXPECT_EQ(lang::TypeOf<PrivacyPersonalDataDeletingDetected>().FullName(),
              "Modules.General.Abstraction.PrivacyPersonalDataDeletingDetected");
}

TEST(VersionNumberTest, ComparesComponentByComponentWithMissingOnesBelowZero) {
    struct Case {
        const char* smaller;
        const char* larger;
    };
    // A missing component ranks below zero, so "1.0" is smaller than "1.0.0" although the numbers
    // agree. "14.4.9" loses to "14.5" at the second component, 4 against 5, before the 9 is looked
    // at. "2.10" with "10.0" and "1.9" with "1.10" would come out reversed if compared as text.
    for (Case c : {Case{"1.0", "14.5"}, Case{"1.0", "1.0.0"}, Case{"1.0.0", "1.0.0.0"},
                   Case{"14.4.9", "14.5"}, Case{"2.10", "10.0"}, Case{"1.9", "1.10"}}) {
        SCOPED_TRACE(std::string(c.smaller) + " < " + c.larger);
        EXPECT_LT(VersionNumber::Parse(c.smaller), VersionNumber::Parse(c.larger));
        // The reverse comparison catches an operator that answers true both ways, which would
        // break sorting.
        EXPECT_FALSE(VersionNumber::Parse(c.larger) < VersionNumber::Parse(c.smaller));
    }
    EXPECT_EQ(VersionNumber::Parse("14.5.1").ToString(), "14.5.1");
    // A version has two to four components made of digits: "1" has too few and "1.2.3.4.5" too
    // many, while a sign, a letter or a trailing space is an error and is not skipped.
    for (const char* bad : {"", "1", "1.", ".1", "1.a", "1.-2", "1.2.3.4.5", "1.2 "}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(VersionNumber::Parse(bad), lang::FormatException);
    }
}

TEST(AbTestPopupDataTest, TheTargetVersionChoosesBetweenTheTwoPopUps) {
    AbTestPopupData data;
    EXPECT_EQ(data.AttPopupTargetIosVersion(), "14.5");
    EXPECT_FALSE(data.IsShowAttPopup());
    EXPECT_TRUE(data.IsShowGdprPopup());
    // Only the target changes between the two groups of checks, from 14.5 to 1.0, and both flags
    // flip with it.
    data.SetAttPopupTargetIosVersion("1.0");
    EXPECT_TRUE(data.IsShowAttPopup());
    EXPECT_FALSE(data.IsShowGdprPopup());
    // The text has to be parsed before it is stored, or the getter would return "soon" afterwards.
    EXPECT_THROW(data.SetAttPopupTargetIosVersion("soon"), lang::FormatException);
    EXPECT_EQ(data.AttPopupTargetIosVersion(), "1.0");  // a bad text changes nothing
}

TEST(SamplingAbTestDataTest, NewRecordsCarryTheGivenDefaults) {
    SamplingAbTestData sampling;
    EXPECT_EQ(sampling.SamplingDropPercent(), 95);
    const auto& names = sampling.SamplingDropEvents();
    // A fatal check, because the indexing below would read past the end of a shorter list. The
    // entries at 0, 19, 45 and 80 then pin the order at a few places.
    ASSERT_EQ(names.size(), 81u);
    EXPECT_EQ(names.front(), "mopub_interstitial_availability_check");
    EXPECT_EQ(names[19], "matches_count_1");
    EXPECT_EQ(names[45], "max_interstitial_availability_check");
    EXPECT_EQ(names.back(), "huawei_video_close");

    ModulesSamplingAbTestData modules;
    EXPECT_FALSE(modules.IsSamplingMigrationAllowed());
    const auto& perModule = modules.SamplingTestDataPerModule();
    // The keys are full type names held as text. The first module starts with the same 95 percent
    // and the same 81 names as a new record, the second with 0 percent and no names.
    ASSERT_EQ(perModule.size(), 2u);
    const SamplingAbTestData& appsFlyer =
        perModule.at("Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor");
    EXPECT_EQ(appsFlyer.SamplingDropPercent(), 95);
    EXPECT_EQ(appsFlyer.SamplingDropEvents(), names);
    const SamplingAbTestData& firebase = perModule.at("Modules.Firebase.FirebaseAnalyticsServiceImplementor");
    EXPECT_EQ(firebase.SamplingDropPercent(), 0);
    EXPECT_TRUE(firebase.SamplingDropEvents().empty());
}

TEST(AdvertisingRecordsTest, DefaultsOfTheRewardAndAvailabilityRecords) {
    // The constructor gets no priority here, so the record starts at 0; availability is whatever
    // the given predicate answers for the placement name.
    AdAvailabilityParameter rule(AdModule::Interstitial, "cooldown",
                                 [](const std::string& p) { return p == "Default"; });
    EXPECT_EQ(rule.Priority(), 0);
    EXPECT_TRUE(rule.IsAvailable("Default"));
    EXPECT_FALSE(rule.IsAvailable("Background"));

    AbTestRvSettings rv;
    using S = RewardedVideoShowingAdsState;
    EXPECT_EQ(rv.RewardedMain(), (std::vector<S>{S::None, S::FreeReward, S::None, S::Rewarded}));
    EXPECT_EQ(rv.RewardedLoop(), (std::vector<S>{S::Rewarded, S::None}));
    EXPECT_FLOAT_EQ(rv.RewardValue(), 50.0f);
    RewardedVideoPlacementSettings placement;
    EXPECT_EQ(placement.showAdsState, S::Rewarded);
}

TEST(AbstractionEnumsTest, NamesComeFromTheTypeRegistry) {
    EXPECT_EQ(InitializationStatusName(InitializationStatus::Warning), "Warning");
    // Or-ed flags come back as both names joined by a comma. AdActionResultType below behaves
    // differently: 3 is a value with one name, not a combination of 1 and 2.
    EXPECT_EQ(lang::TypeOf<AdModule>().Enum()->Format(
                  static_cast<int64_t>(AdModule::RewardedVideo | AdModule::Banner)),
              "RewardedVideo, Banner");
    EXPECT_EQ(lang::TypeOf<AdActionResultType>().Enum()->Format(3), "NoInternet");
}

}  // namespace
}  // namespace framework
