/*
 * Checks how a placement decides whether an ad may show, from single rules up to the builder, and
 * how rewarded settings follow the player's level. Rules and checkers made by the fixture append
 * to one shared list when they are asked, so a test can compare both the answer and the exact
 * order of evaluation. Rules are stored in the library by format and name, specs are put together
 * from them, and the placements controller finds a spec by name or falls back to "Default". The
 * last test stands apart and needs no fixture, since the rewarded settings are computed from the
 * level alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "framework/abstractions/AdPlacementModel.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"
#include "services/advertising/AdPlacementBuilder.h"
#include "services/advertising/AdsRewardedVideoPlacementsController.h"
#include "tests/framework/FrameworkFixture.h"

namespace services {
namespace {

using framework::AdAvailabilityParameter;
using framework::AdModule;
using framework::RewardedVideoShowingAdsState;

/// Rules and checkers that note when they are asked.
class PlacementsTest : public framework::testing::FrameworkTest {
  protected:
    // Makes a rule with a fixed answer that notes "name@placement". The lambda keeps its own copy
    // of the name but points back to the fixture, so it must not be called after the test has
    // ended.
    AdAvailabilityParameter Rule(AdModule module, std::string name, bool answer, int32_t priority = 0) {
        return AdAvailabilityParameter(
            module, name,
            [this, name, answer](const std::string& placement) {
                asked.push_back(name + "@" + placement);
                return answer;
            },
            priority);
    }
    // A checker notes its name without a placement, which tells it apart from a rule in the shared
    // list.
    AdPlacementSpec::Checker Checker(std::string name, bool answer) {
        return [this, name, answer](const std::string&) {
            asked.push_back(name);
            return answer;
        };
    }
    // Fetches the rules in the order the names are given and does not sort them, so any priority
    // order seen in a test is the work of the spec.
    std::vector<AdPlacementSpec::Rule> Rules(AdModule module, const std::vector<std::string>& names) {
        std::vector<AdPlacementSpec::Rule> rules;
        for (const auto& n : names) rules.push_back(lib.GetAdAvailabilityParameter(module, n));
        return rules;
    }

    std::vector<std::string> asked;
    AdAvailabilityParametersLib lib;
    AdPlacementsController placements;
    lang::LogCapture log;
};

TEST_F(PlacementsTest, RulesRunInPriorityOrderAndTheFirstFalseEndsTheWalk) {
    // Neither the order of adding nor the order of the names below matches the priorities, so only
    // real sorting gives the expected walk. The extreme values also rule out comparing by
    // subtraction, which would overflow between INT_MIN and INT_MAX.
    lib.Add({Rule(AdModule::Interstitial, "last", true, INT_MAX),
             Rule(AdModule::Interstitial, "first", true, INT_MIN),
             Rule(AdModule::Interstitial, "middle", true, 0),
             Rule(AdModule::Interstitial, "after", true, 5)});
    AdPlacementSpec spec(AdModule::Interstitial, "Shop",
                         Rules(AdModule::Interstitial, {"last", "after", "middle", "first"}),
                         Checker("checker", true));
    EXPECT_TRUE(spec.IsAvailable());
    // Lower numbers run first: INT_MIN, 0, 5, INT_MAX. The checker follows once every rule has
    // passed.
    EXPECT_EQ(asked,
              (std::vector<std::string>{"first@Shop", "middle@Shop", "after@Shop", "last@Shop", "checker"}));

    asked.clear();
    lib.Add(Rule(AdModule::Interstitial, "middle", false, 0));  // replaces, with a warning
    EXPECT_TRUE(log.Contains("Update Interstitial placement middle availability"));
    // A new spec is built after the replacement so that it takes up the new "middle" rule.
    AdPlacementSpec failing(AdModule::Interstitial, "Shop",
                            Rules(AdModule::Interstitial, {"last", "after", "middle", "first"}),
                            Checker("checker", true));
    EXPECT_FALSE(failing.IsAvailable());
    // "middle" answers false as the second rule, so "after", "last" and the checker are not asked
    // at all.
    EXPECT_EQ(asked, (std::vector<std::string>{"first@Shop", "middle@Shop"}));
}

TEST_F(PlacementsTest, ADerivedPlacementSharesItsParentsRulesAndBothCheckersMustPass) {
    lib.Add(
        {Rule(AdModule::Interstitial, "parentRule", true), Rule(AdModule::Interstitial, "ownRule", true)});
    struct Case {
        bool own;
        bool parent;
        bool available;
    };
    // The third row matters most: the child's own checker fails and the parent's is still asked,
    // so unlike the rules the checkers do not stop at the first false.
    for (Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << ", parent " << c.parent);
        AdPlacementSpec parent(AdModule::Interstitial, "Parent",
                               Rules(AdModule::Interstitial, {"parentRule"}),
                               Checker("parentChecker", c.parent));
        AdPlacementSpec child("Child", parent, Rules(AdModule::Interstitial, {"ownRule"}),
                              Checker("ownChecker", c.own));
        // Drops the notes of the previous row, since the list lives as long as the test.
        asked.clear();
        EXPECT_EQ(child.IsAvailable(), c.available);
        EXPECT_EQ(child.PlacementModule(), AdModule::Interstitial);
        // Rules see the child's name; both checkers are always asked, the child's first.
        EXPECT_EQ(asked, (std::vector<std::string>{"ownRule@Child", "parentRule@Child", "ownChecker",
                                                   "parentChecker"}));
        // The child's own rule stands at index 0 and the inherited one follows at index 1, equal
        // to the parent's.
        EXPECT_EQ(child.AdAvailabilityParameters().at(1), parent.AdAvailabilityParameters().at(0));
    }
}

TEST_F(PlacementsTest, AnUnknownNameIsACopyOfDefaultWarnedOnceForInterstitials) {
    // Both rules are called "Default" and give opposite answers. The format is part of the key, so
    // they do not replace each other.
    lib.Add({Rule(AdModule::Interstitial, "Default", true), Rule(AdModule::Banner, "Default", false)});
    // A null checker is allowed: the placement then depends on its rules alone.
    placements.AddPlacement(std::make_shared<AdPlacementSpec>(
        AdModule::Interstitial, "Default", Rules(AdModule::Interstitial, {"Default"}), nullptr));
    placements.AddPlacement(std::make_shared<AdPlacementSpec>(AdModule::Banner, "Default",
                                                              Rules(AdModule::Banner, {"Default"}), nullptr));

    EXPECT_TRUE(placements.IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Shop"));
    EXPECT_TRUE(placements.IsAdModuleByPlacementAvailable(AdModule::Interstitial, "Shop"));
    EXPECT_EQ(
        log.Count(
            "Can't find Interstitial placement for Shop. Default placements configuration will be used"),
        1u);
    // The first query registered a copy under the new name. The second query finds that copy,
    // which is why there is one warning for two questions.
    ASSERT_NE(placements.GetPlacement(AdModule::Interstitial, "Shop"), nullptr);
    // The rule came from "Default" but is told the requested name, so a rule can still tell the
    // occasions apart.
    EXPECT_EQ(asked, (std::vector<std::string>{"Default@Shop", "Default@Shop"}));

    EXPECT_FALSE(placements.IsAdModuleByPlacementAvailable(AdModule::Banner, "Top"));
    EXPECT_FALSE(log.Contains("Can't find Banner placement for Top."));  // banners fall back silently

    // Rewarded video has no placement here at all, not even a default, so the answer is false and
    // the requested name is logged.
    EXPECT_FALSE(placements.IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, "LevelResult"));
    EXPECT_TRUE(log.Contains("Can't find RewardedVideo placement for LevelResult"));
}

TEST_F(PlacementsTest, AFormatWithoutDefaultAnswersFalse) {
    lib.Add(Rule(AdModule::RewardedVideo, "open", true));
    placements.AddPlacement(std::make_shared<AdPlacementSpec>(
        AdModule::RewardedVideo, "Shop", Rules(AdModule::RewardedVideo, {"open"}), nullptr));
    // "Shop" exists but is no substitute for "Default". When the fallback is missing too, the
    // warning names "Default" and nothing is registered for "Bank".
    EXPECT_FALSE(placements.IsAdModuleByPlacementAvailable(AdModule::RewardedVideo, "Bank"));
    EXPECT_TRUE(log.Contains("Can't find RewardedVideo placement for Default"));
    EXPECT_EQ(placements.GetPlacement(AdModule::RewardedVideo, "Bank"), nullptr);
}

TEST_F(PlacementsTest, TheBuilderTakesRulesByNameAndNeedsAnExistingParent) {
    lib.Add({Rule(AdModule::Interstitial, "a", true), Rule(AdModule::Interstitial, "b", false)});
    AdPlacementBuilder builder(lib, placements);
    // The base has to be registered before the child is built, because the builder looks the
    // parent up by name among the registered placements.
    placements.AddPlacement(builder.CreatePlacementSpec(
        framework::AdPlacementModel(AdModule::Interstitial, "Base", std::vector<std::string>{"a"}, nullptr)));
    auto child = builder.CreatePlacementSpec(framework::AdPlacementModel(
        AdModule::Interstitial, "Child", "Base", std::vector<std::string>{"b"}, nullptr));
    EXPECT_EQ(placements.GetPlacement(AdModule::Interstitial, "Child"), nullptr);  // built, not registered
    // The two rules are the child's own "b" and the inherited "a". Since "b" answers false, the
    // child is not available.
    EXPECT_EQ(child->AdAvailabilityParameters().size(), 2u);
    EXPECT_FALSE(child->IsAvailable());

    try {
        // The exception is caught by hand because its text is checked as well. If nothing is
        // thrown, the added failure ends up in the test result.
        builder.CreatePlacementSpec(framework::AdPlacementModel(AdModule::Interstitial, "Orphan", "Missing",
                                                                std::vector<std::string>{}, nullptr));
        ADD_FAILURE() << "a missing parent must throw";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Interstitial placement with name Missing doesn't exist");
    }
    // Rule "a" exists for interstitials only. Asked for as a banner rule it is not found, and the
    // builder throws where it could have left the rule out.
    EXPECT_THROW(builder.CreatePlacementSpec(framework::AdPlacementModel(
                     AdModule::Banner, "Top", std::vector<std::string>{"a"}, nullptr)),
                 lang::KeyNotFoundException);
}

TEST(RewardedPlacementSettingsTest, TheMainListThenTheLoopGiveTheStateOfEachLevel) {
    AdsRewardedVideoPlacementsController controller(
        {{"LevelResult", AdsRewardedVideoPlacementsController::DefaultRewardSettings()}});
    // Levels count from 1, so level n is read at index n - 1: level 2 is the free reward, level 4
    // the first rewarded one. The list must keep as many entries as the loop below has levels.
    const std::vector<RewardedVideoShowingAdsState> expected{
        RewardedVideoShowingAdsState::None,     RewardedVideoShowingAdsState::FreeReward,
        RewardedVideoShowingAdsState::None,     RewardedVideoShowingAdsState::Rewarded,
        RewardedVideoShowingAdsState::Rewarded, RewardedVideoShowingAdsState::None,
        RewardedVideoShowingAdsState::Rewarded, RewardedVideoShowingAdsState::None};
    for (int32_t level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        framework::RewardedVideoPlacementSettings settings =
            controller.GetPlacementSettings("LevelResult", level);
        EXPECT_EQ(settings.showAdsState, expected[level - 1]);
        // The reward is 50 at each of these levels, also where the state is None, so the amount
        // alone does not say whether an ad is offered.
        EXPECT_EQ(settings.reward, 50);
    }
    try {
        // Level 3 is valid for a known placement, so this exception is about the name only.
        controller.GetPlacementSettings("OfflineReward", 3);
        ADD_FAILURE() << "an unknown placement must throw";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Placement OfflineReward is not valid");
    }
    try {
        // Zero lies just below the first level. It is refused with a message of its own and not
        // mapped to an entry.
        controller.GetPlacementSettings("LevelResult", 0);
        ADD_FAILURE() << "level 0 must throw";
    } catch (const lang::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Not valid level for LevelResult");
    }

    // With the loop emptied there is nothing to repeat for high levels. The lookup must answer
    // None there instead of indexing into an empty list.
    framework::AbTestRvSettings noLoop;
    noLoop.SetRewardedLoop({});
    AdsRewardedVideoPlacementsController withoutLoop({{"MiniBank", noLoop}});
    EXPECT_EQ(withoutLoop.GetPlacementSettings("MiniBank", 9).showAdsState,
              RewardedVideoShowingAdsState::None);
}

}  // namespace
}  // namespace services
