// The main menu over its shipped template: the shop button's request, the tab bars, the menu tutorials and
// their order, the weapon rows and skill panels spending coins or asking the shop for the missing amount,
// and the gem counter.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "framework/util/FloatExtension.h"
#include "game/core/balance/Arsenal.h"
#include "game/core/balance/PlayerConfig.h"
#include "game/core/balance/ShooterShadowsConfig.h"
#include "game/core/balance/Skins.h"
#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/menu/MenuPlayerPanel.h"
#include "game/shell/menu/MultiImageButton.h"
#include "game/shell/menu/Tabs.h"
#include "game/shell/menu/TextCounterEffect.h"
#include "game/shell/menu/TutorialHighlight.h"
#include "game/shell/panels/PrestigePanel.h"
#include "game/shell/panels/SkillPanels.h"
#include "game/shell/panels/SkinsPanel.h"
#include "game/shell/panels/ViewGun.h"
#include "game/shell/panels/ViewSkin.h"
#include "game/shell/panels/WeaponPanel.h"
#include "game/shell/screens/UICharacterUnlock.h"
#include "game/shell/screens/UIPrestige.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/lang/Log.h"
#include "tests/game/shell/MenuFixture.h"

namespace {

using game::Arsenal;
using game::BonusCoinsPanel;
using game::MenuPlayerPanel;
using game::OfflinerewardPanel;
using game::Player;
using game::PlayerConfig;
using game::SkillPanel;
using game::SpeedPanel;
using game::Tabs;
using game::TextCounterEffect;
using game::TutorialHighlight;
using game::TutorialManager;
using game::UIPlayerMenu;
using game::ViewGun;
using game::WeaponPanel;

// Paths into the menu's template. The three that end in a slash are prefixes to be joined with a
// tab's name: kSkills + "Speed" gives "Bottom/Slide/Panels/Speed". A bottom tab and its panel
// share that name, so one word finds both.
constexpr const char* kWeapons = "Top/Slide/Lists/Weapons";
constexpr const char* kTopTabs = "Top/Slide/TabButtons/";
constexpr const char* kBottomTabs = "Bottom/Slide/TabButtons/";
constexpr const char* kSkills = "Bottom/Slide/Panels/";

/// The shop requests raised while it lives, from any of the menu's openers.
struct ShopRequests {
    struct Request {
        float coins;
        std::string placement;
    };
    // In the order raised. All openers write into this one list, so a size of 1 also shows that no
    // second opener fired for the same press.
    std::vector<Request> seen;
    // Declared after the list, so it is destroyed first and the handlers are gone before the
    // vector they push into.
    lang::SubscriptionSet subscriptions;

    ShopRequests() {
        // The handler holds this object's address, so the recorder has to stay where it was built:
        // handlers subscribed here would go on writing into the original, not into a copy.
        auto record = [this](float coins, std::string placement) { seen.push_back({coins, placement}); };
        using Handler = lang::Delegate<void(float, std::string)>;
        // The events are static members of one common type, which lets a plain list of pointers be
        // looped over. Each subscription gets its own copy of the handler, all pointing at the
        // same recorder.
        for (auto* event :
             {&UIPlayerMenu::OnMiniBankClick, &ViewGun::OnNeedShowMiniBank, &SpeedPanel::OnNeedShowMiniBank,
              &BonusCoinsPanel::OnNeedShowMiniBank, &OfflinerewardPanel::OnNeedShowMiniBank})
            subscriptions.Add(event->Subscribe(Handler(record)));
    }
};

// The using-declarations put PartOf and Press in the public section because the lambdas in the
// case tables below are not members and reach the fixture through a MenuTest&.
class MenuTest : public game::testing::MenuFixture {
  public:
    using MenuFixture::Part;
    using MenuFixture::PartOf;
    using ShellFixture::Press;

    // The row's position is used as the weapon's index throughout: Row(1) is checked against
    // GetWeaponPrice(1). A missing panel or a short list records a failure that does not stop the
    // test, so a caller that goes on must test the result for null first.
    ViewGun* Row(int weapon) {
        WeaponPanel* panel = PartOf<WeaponPanel>(kWeapons);
        // The size is cast to int so that both sides of the comparison are signed.
        if (!panel || weapon >= static_cast<int>(panel->ViewGuns().size())) {
            ADD_FAILURE() << "no row " << weapon;
            return nullptr;
        }
        return panel->ViewGuns()[static_cast<size_t>(weapon)].Get();
    }

    /// The sprite the button's own image wears: its enabled or its disabled look.
    static bool LooksEnabled(engine::Button* button) {
        // Looks at the sprite on the button, not at whether it can be pressed, since a button with
        // the disabled look still takes presses and sends the player to the shop. A button lacking
        // either component counts as not enabled; the button itself must not be null.
        auto* look = button->GetComponent<game::MultiImageButton>();
        auto* image = button->GetComponent<engine::Image>();
        // The emptiness test has to come before the first entry is read.
        return look && image && !look->multiImage.empty() && image->GetSprite() == look->multiImage[0].Normal;
    }

    static std::string TextOf(const engine::Ref<engine::Text>& text) {
        // An unset reference takes the other branch instead of being dereferenced, so a missing
        // label does not bring the whole run down.
        return text.Get() ? text->GetText() : "";
    }

    /// The tutorials before the menu ones are behind the player.
    static void PassShootTutorial() {
        // With these two flags alone, the weapon upgrade tutorial is the next that may start,
        // which the WeaponUpgrade case below depends on. The flags are static state read as the
        // menu comes up, so the tests here set them before ShowMenu.
        TutorialManager::SetIsShootTutorialStarted(true);
        TutorialManager::SetIsShootTutorialPassed(true);
    }

    /// Every menu tutorial behind the player: the menu asks for nothing but Play.
    static void PassMenuTutorials() {
        // Tests that are not about tutorials begin with this, since a running tutorial raises
        // highlights, holds back the tap hint and changes what a refused upgrade does.
        PassShootTutorial();
        TutorialManager::SetIsUpgradeWeaponTutorialPassed(true);
        TutorialManager::SetIsBuyWeaponTutorialPassed(true);
        TutorialManager::SetIsUpgradeAbilityTutorialPassed(true);
        TutorialManager::SetIsPrestigeTutorialPassed(true);
        TutorialManager::SetIsBuySkinTutorialPassed(true);
    }
};

// Each case owns a set of weapons and names the one whose price must be requested.
TEST_F(MenuTest, TheShopButtonAsksForThePriceOfTheDearestWeaponOwned) {
    struct Case {
        std::set<int> owned;
        int expected;
    };
    // The set {0, 2} leaves a gap on purpose: taking the number of owned weapons less one would
    // give 1, while the dearest owned is 2.
    for (const Case& c : std::vector<Case>{{{0}, 0}, {{0, 2}, 2}, {{0, 1, 3}, 3}}) {
        SCOPED_TRACE(c.expected);
        // Weapons the player already has are passed over, so a case may list the starting weapon
        // without buying it again.
        for (int weapon : c.owned)
            if (!Player::IsWeaponBought(weapon)) Player::BuyWeapon(weapon);
        UIPlayerMenu* menu = ShowMenu();
        ASSERT_NE(menu, nullptr);
        // Built after the menu is up and anew for each case, so the count covers just the press
        // that follows.
        ShopRequests shop;
        Press(menu->buttonMiniBank.Get());
        ASSERT_EQ(shop.seen.size(), 1u);
        EXPECT_FLOAT_EQ(shop.seen[0].coins, Arsenal::GetWeaponPrice(c.expected));
        EXPECT_EQ(shop.seen[0].placement, "button_menu_bank");
        // The player's weapons outlive the loop's pass, so they are reset to let the next case
        // start from its own set.
        Player::ResetWeapons();
    }
}

// Pressing the tab that is already chosen comes first, then a real change, so the two can be told
// apart by the vibration and by which list is active.
TEST_F(MenuTest, ATabShowsItsPanelOnlyAndPressingTheChosenTabChangesNothing) {
    PassMenuTutorials();
    ShowMenu();
    Tabs* bar = PartOf<Tabs>("Top");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->SelectedTab(), 0);
    engine::GameObject* weapons = Part(kWeapons);
    engine::GameObject* skins = Part("Top/Slide/Lists/Skins");
    auto* weaponsTab = PartOf<engine::Button>(std::string(kTopTabs) + "Weapons");
    auto* skinsTab = PartOf<engine::Button>(std::string(kTopTabs) + "Skins");
    EXPECT_FALSE(LooksEnabled(weaponsTab)) << "the chosen tab wears its chosen face";
    {
        // This capture lives in its own block and ends before the next one begins. The bare prefix
        // "Haptic:" is counted here because no vibration of any kind is expected; the real change
        // below counts the exact kind.
        lang::LogCapture log;
        Press(weaponsTab);
        EXPECT_EQ(bar->SelectedTab(), 0);
        EXPECT_EQ(log.Count("Haptic:"), 0u);
        EXPECT_TRUE(weapons->ActiveSelf());
    }
    lang::LogCapture log;
    Press(skinsTab);
    EXPECT_EQ(bar->SelectedTab(), 1);
    EXPECT_EQ(log.Count("Haptic: Selection"), 1u);
    EXPECT_FALSE(weapons->ActiveSelf());
    EXPECT_TRUE(skins->ActiveSelf());
    // The faces swap: the tab left behind gets its normal sprite back and the new one loses it.
    EXPECT_TRUE(LooksEnabled(weaponsTab));
    EXPECT_FALSE(LooksEnabled(skinsTab));
    // Siblings are drawn in order, so the highest index, the child count less one, comes out on
    // top.
    EXPECT_EQ(skinsTab->GetTransform()->GetSiblingIndex(),
              skinsTab->GetTransform()->Parent()->ChildCount() - 1)
        << "the chosen tab is drawn over its neighbours";
}

TEST_F(MenuTest, TheDefaultTabIsChosenAtEachShowingAndOnePastTheEndGivesTheLast) {
    struct Case {
        int defaultTab;
        int expected;
    };
    // With three tabs, 7 is past the end and gives index 2, the last. The value -1 gives tab 0 on
    // the first showing, when there is no earlier choice to keep.
    for (const Case& c : std::vector<Case>{{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {7, 2}}) {
        SCOPED_TRACE(c.defaultTab);
        engine::GameObject* root = engine::GameObject::Create("Bar");
        // The root is switched off before the component is added, so the bar is first shown at the
        // later SetActive(true), when the default and all three tabs are in place. Built on an
        // active root, it could be shown with an empty list.
        root->SetActive(false);
        auto* bar = root->AddComponent<Tabs>();
        bar->defaultTapAfterShow = c.defaultTab;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* button = engine::GameObject::Create("Tab");
            engine::GameObject* panel = engine::GameObject::Create("Panel");
            button->GetTransform()->SetParent(root->GetTransform());
            panel->GetTransform()->SetParent(root->GetTransform());
            bar->tabs.push_back(
                {button->AddComponent<engine::Button>(), panel->AddComponent<MenuPlayerPanel>(), {}});
        }
        root->SetActive(true);
        EXPECT_EQ(bar->SelectedTab(), c.expected);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(bar->tabs[static_cast<size_t>(i)].Panel->GetGameObject()->ActiveSelf(),
                      i == c.expected);
        // Moves away from the default before hiding the bar, otherwise the second showing would
        // prove nothing. With a default of 7 the choice goes 2, 0, then 2 again; with -1 it stays
        // at the 0 chosen here.
        bar->SelectTab(0);
        root->SetActive(false);
        root->SetActive(true);
        EXPECT_EQ(bar->SelectedTab(), c.defaultTab < 0 ? 0 : c.expected)
            << "a negative default keeps the choice";
        // Each case builds its own bar, so this one is removed before the next.
        engine::Object::Destroy(root);
    }
}

struct TutorialCase {
    // Becomes the end of the test's name, so it must be unique within the suite and hold nothing
    // but letters, digits and underscores, as googletest requires.
    const char* name;
    // Takes no fixture: it sets the static tutorial flags and the coins, and runs before the menu
    // is shown.
    std::function<void()> setUp;
    std::function<engine::Button*(MenuTest&)> highlighted;  // null: the tap hint
};

// Deriving from MenuTest lets the fixture be handed as it is to the case's highlighted function,
// which expects a MenuTest&.
class MenuTutorialTest : public MenuTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(MenuTutorialTest, TheFirstMenuTutorialThatMayStartIsHighlightedAndOtherwiseTheTapHintShows) {
    // Has to run before ShowMenu, since the menu picks its tutorial from the flags and coins it
    // finds.
    GetParam().setUp();
    UIPlayerMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    // Both outcomes are read after the same wait. The hint needs time to come up by itself, so its
    // absence means something only once that time has passed.
    StepSeconds(3.5f);
    // A std::function made from nullptr converts to false, which selects the case without a
    // tutorial.
    if (GetParam().highlighted) {
        engine::Button* button = GetParam().highlighted(*this);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(TutorialHighlight::IsRaised(*button));
        EXPECT_FALSE(menu->IsTapToStartShown()) << "no hint while a tutorial asks for a press";
    } else {
        EXPECT_TRUE(menu->IsTapToStartShown());
    }
}

// Each case passes one more tutorial than the one before, so the next in order must be the one
// raised. The first sets no coins because the upgrade tutorial starts without them; the next two
// hold exactly the price their step needs. A full name reads
// Order/MenuTutorialTest.<test>/WeaponUpgrade.
INSTANTIATE_TEST_SUITE_P(
    Order, MenuTutorialTest,
    ::testing::Values(
        TutorialCase{"WeaponUpgrade", [] { MenuTest::PassShootTutorial(); },
                     [](MenuTest& t) { return t.Row(0)->upgradeAmmoButton.Get(); }},
        TutorialCase{"WeaponPurchase",
                     [] {
                         MenuTest::PassShootTutorial();
                         TutorialManager::SetIsUpgradeWeaponTutorialPassed(true);
                         // Exactly the price of weapon 1, so the row whose buy button is expected
                         // is also affordable.
                         Player::SetCoins(Arsenal::GetWeaponPrice(1));
                     },
                     [](MenuTest& t) { return t.Row(1)->buyButton.Get(); }},
        TutorialCase{
            "SkillUpgrade",
            [] {
                MenuTest::PassShootTutorial();
                TutorialManager::SetIsUpgradeWeaponTutorialPassed(true);
                TutorialManager::SetIsBuyWeaponTutorialPassed(true);
                // The price depends on the current level, so it is asked for with the level the
                // player has at this moment.
                Player::SetCoins(PlayerConfig::GetBonusCoinsUpgradePrice(Player::BonusCoinsLevel()));
            },
            [](MenuTest& t) { return t.PartOf<engine::Button>(std::string(kBottomTabs) + "BonusCoins"); }},
        TutorialCase{"None", [] { MenuTest::PassMenuTutorials(); }, nullptr}),
    [](const ::testing::TestParamInfo<TutorialCase>& info) { return std::string(info.param.name); });

// Follows one tutorial through both of its presses: the tab, then the button on the panel that the
// tab opens. At each step the highlight must leave the old button, and the button's normal work
// must still be done.
TEST_F(MenuTest, TheCoinsTutorialHighlightsTheTabThenTheUpgradeButtonAndEndsWithTheUpgrade) {
    PassShootTutorial();
    TutorialManager::SetIsUpgradeWeaponTutorialPassed(true);
    TutorialManager::SetIsBuyWeaponTutorialPassed(true);
    // Read before the upgrade raises the level. Holding exactly this sum makes the second press a
    // real upgrade and not a request to the shop.
    const float price = PlayerConfig::GetBonusCoinsUpgradePrice(Player::BonusCoinsLevel());
    Player::SetCoins(price);
    UIPlayerMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    auto* tab = PartOf<engine::Button>(std::string(kBottomTabs) + "BonusCoins");
    auto* panel = PartOf<BonusCoinsPanel>(std::string(kSkills) + "BonusCoins");
    ASSERT_TRUE(tab && panel);
    Press(tab);
    EXPECT_FALSE(TutorialHighlight::IsRaised(*tab));
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf()) << "the tab's own handler ran first";
    // An assertion, since the rest of the test presses this button as the tutorial's second step.
    ASSERT_TRUE(TutorialHighlight::IsRaised(*panel->buttonBonusCoins.Get()));
    EXPECT_TRUE(panel->tutorialHand->ActiveSelf());
    const uint32_t level = Player::BonusCoinsLevel();
    Press(panel->buttonBonusCoins.Get());
    EXPECT_EQ(Player::BonusCoinsLevel(), level + 1) << "the press upgraded first";
    EXPECT_FALSE(TutorialHighlight::IsRaised(*panel->buttonBonusCoins.Get()));
    EXPECT_FALSE(panel->tutorialHand->ActiveSelf());
    EXPECT_TRUE(TutorialManager::IsUpgradeAbilityTutorialPassed());
    // One frame is enough here, against the 3.5 seconds given to the hint in the parameterized
    // test.
    StepFrame();
    EXPECT_TRUE(menu->IsTapToStartShown()) << "the tutorial's end asks for the hint at once";
}

// Each case holds less than its price, and the request must be the difference: at a price of 250,
// holding 100 would ask for 150.
TEST_F(MenuTest, ShortOfCoinsTheRowsAndPanelsAskTheShopForTheMissingAmount) {
    struct Case {
        const char* name;
        float coins;
        // A function, so the price is worked out when the case is checked, after the press. A
        // refused purchase leaves the levels alone, so it is still the price that was refused.
        std::function<float()> price;
        std::function<void(MenuTest&)> press;
        const char* placement;
    };
    // The ammunition and damage upgrades share one placement, so the amount is what tells them
    // apart. The first three call the row's handler directly; the speed case goes through the
    // panel's button.
    const std::vector<Case> cases = {
        {"buy", 100.0f, [] { return Arsenal::GetWeaponPrice(1); },
         [](MenuTest& t) { t.Row(1)->OnClickBuy(); }, "button_weapon_get"},
        {"ammunition", 10.0f, [] { return Arsenal::GetAmmoUpgradePrice(0); },
         [](MenuTest& t) { t.Row(0)->OnUpgradeAmmo(); }, "weapon_upgrade"},
        {"damage", 10.0f, [] { return Arsenal::GetDamageUpgradePrice(0); },
         [](MenuTest& t) { t.Row(0)->OnUpgradeDamage(); }, "weapon_upgrade"},
        {"speed", 1.0f, [] { return PlayerConfig::GetSpeedUpgradePrice(Player::SpeedLevel()); },
         [](MenuTest& t) {
             t.Press(t.PartOf<SpeedPanel>(std::string(kSkills) + "Speed")->buttonSpeed.Get());
         },
         "character_upgrade"},
    };
    // Passed first so that the weapon upgrade tutorial does not take part in the refused presses
    // on row 0.
    PassMenuTutorials();
    ShowMenu();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for every case, because the balance carries over from one to the next.
        Player::SetCoins(c.coins);
        ShopRequests shop;
        c.press(*this);
        ASSERT_EQ(shop.seen.size(), 1u);
        EXPECT_FLOAT_EQ(shop.seen[0].coins, c.price() - c.coins);
        EXPECT_EQ(shop.seen[0].placement, c.placement);
        EXPECT_FLOAT_EQ(Player::Coins(), c.coins) << "nothing was spent";
    }
}

// Runs each skill twice, first one coin short of nothing, then one coin short of the price, so
// both sides of the limit are covered for all three panels.
TEST_F(MenuTest, ASkillUpgradeTakesTheExactPriceAndVibratesOnlyWhenItSucceeds) {
    struct Case {
        const char* panel;
        float shortBy;
    };
    PassMenuTutorials();
    ShowMenu();
    for (const Case& c : std::vector<Case>{{"Speed", 0.0f},
                                           {"Speed", 1.0f},
                                           {"BonusCoins", 0.0f},
                                           {"BonusCoins", 1.0f},
                                           {"Offline", 0.0f},
                                           {"Offline", 1.0f}}) {
        SCOPED_TRACE(std::string(c.panel) + " short by " + std::to_string(c.shortBy));
        // Brings the case's panel up. The tab may vibrate, so this is done before the log capture
        // starts; in the second case for the same panel the press changes nothing.
        Press(PartOf<engine::Button>(std::string(kBottomTabs) + c.panel));
        // Looked up by the base type, so one test body serves the three kinds of panel.
        auto* panel = PartOf<SkillPanel>(std::string(kSkills) + c.panel);
        ASSERT_NE(panel, nullptr);
        // The order is speed, bonus coins, offline reward, and the price below uses the same
        // positions. All three are compared later, so an upgrade that raised two skills at once
        // would show as 2.
        const uint32_t before[] = {Player::SpeedLevel(), Player::BonusCoinsLevel(),
                                   Player::OfflineRewardLevel()};
        const float price = std::string(c.panel) == "Speed" ? PlayerConfig::GetSpeedUpgradePrice(before[0])
                            : std::string(c.panel) == "BonusCoins"
                                ? PlayerConfig::GetBonusCoinsUpgradePrice(before[1])
                                : PlayerConfig::GetOfflineRewardUpgradePrice(before[2]);
        // Coins are whole: the exact case holds the price rounded up, the short one a coin less.
        Player::SetCoins(std::ceil(price) - c.shortBy);
        // Above zero and at most one by construction: a price of 120.4 leaves 120 coins and 0.4
        // missing, while a whole price of 120 leaves 119 and 1 missing.
        const float missing = price - Player::Coins();
        ShopRequests shop;
        lang::LogCapture log;
        panel->Upgrade();
        const uint32_t after[] = {Player::SpeedLevel(), Player::BonusCoinsLevel(),
                                  Player::OfflineRewardLevel()};
        const int upgraded = (after[0] - before[0]) + (after[1] - before[1]) + (after[2] - before[2]);
        if (c.shortBy == 0.0f) {
            EXPECT_EQ(upgraded, 1);
            // What is left is rounded to a whole coin too: with 121 coins and a price of 120.4 the
            // remaining 0.6 becomes 1. By default nearbyint takes a half to the even neighbour, so
            // 0.5 becomes 0.
            EXPECT_FLOAT_EQ(Player::Coins(), std::nearbyint(std::ceil(price) - price));
            EXPECT_EQ(log.Count("Haptic: LightImpact"), 1u);
            EXPECT_TRUE(shop.seen.empty());
        } else {
            EXPECT_EQ(upgraded, 0);
            EXPECT_EQ(log.Count("Haptic:"), 0u);
            ASSERT_EQ(shop.seen.size(), 1u);
            EXPECT_GT(missing, 0.0f);
            EXPECT_LE(missing, 1.0f);
            EXPECT_FLOAT_EQ(shop.seen[0].coins, missing);
        }
    }
}

// Compares an owned row with one still for sale, then buys the second and watches the two change
// places.
TEST_F(MenuTest, AWeaponRowShowsItsPriceOrItsUpgradesAndTheirAffordableLook) {
    PassMenuTutorials();
    game::ShooterShadowsConfig::SetShadowsInfo(-1, -1);  // as the level before the menu did
    // Exactly the ammunition price, to pin down that having just enough counts as affordable.
    Player::SetCoins(Arsenal::GetAmmoUpgradePrice(0));
    ShowMenu();
    ViewGun* owned = Row(0);
    ViewGun* toBuy = Row(1);
    ASSERT_TRUE(owned && toBuy);
    EXPECT_TRUE(owned->upgradeFrame->ActiveSelf());
    EXPECT_FALSE(owned->buyFrame->ActiveSelf());
    EXPECT_TRUE(owned->gunButton->IsInteractable());
    EXPECT_EQ(TextOf(owned->currentAmmoText), std::to_string(Arsenal::GetWeaponMaxAmmo(0)));
    EXPECT_TRUE(LooksEnabled(owned->upgradeAmmoButton.Get())) << "exactly the ammunition's price";
    // The damage price comes from the shipped balance and may lie on either side of the coins
    // held, so the expected look is computed, not fixed.
    EXPECT_EQ(LooksEnabled(owned->upgradeDamageButton.Get()),
              Player::Coins() >= Arsenal::GetDamageUpgradePrice(0));
    EXPECT_TRUE(owned->selectImage->Enabled()) << "the current weapon's mark";
    EXPECT_FALSE(toBuy->upgradeFrame->ActiveSelf());
    EXPECT_TRUE(toBuy->buyFrame->ActiveSelf());
    EXPECT_FALSE(toBuy->gunButton->IsInteractable()) << "a weapon not owned cannot be chosen";
    EXPECT_FALSE(LooksEnabled(toBuy->buyButton.Get()));
    EXPECT_FALSE(toBuy->selectImage->Enabled());

    // Changed while the menu is open and without showing it again, so the row has to react to the
    // coins by itself.
    Player::SetCoins(Arsenal::GetWeaponPrice(1));
    EXPECT_TRUE(LooksEnabled(toBuy->buyButton.Get())) << "the row follows the coins";
    toBuy->OnClickBuy();
    EXPECT_TRUE(Player::IsWeaponBought(1));
    EXPECT_EQ(Player::CurrentWeapon(), 1) << "buying makes it the current weapon";
    EXPECT_FALSE(toBuy->buyButton->GetComponent<engine::Image>()->RaycastTarget()) << "no second press";
    // The purchase counts at once but the frames change a little later. The button ignores presses
    // in between, which is why that was checked before this wait.
    StepSeconds(0.25f);
    EXPECT_TRUE(toBuy->upgradeFrame->ActiveSelf()) << "the owned look a moment later";
    EXPECT_TRUE(toBuy->selectImage->Enabled());
    EXPECT_FALSE(owned->selectImage->Enabled());
}

// Without coins the upgrade cannot happen, yet the tutorial must not leave the player stuck on it:
// the refusal raises the same event as an upgrade, and that ends the tutorial.
TEST_F(MenuTest, DuringTheUpgradeTutorialARefusedUpgradeStillCountsAsTheTutorialsPress) {
    PassShootTutorial();
    Player::SetCoins(0.0f);
    ShowMenu();
    ViewGun* row = Row(0);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(TutorialHighlight::IsRaised(*row->upgradeAmmoButton.Get()));
    int upgrades = 0;
    // Kept in a named variable so that the subscription lasts to the end of the test. It is
    // declared after the counter it refers to and so goes away before it.
    lang::Subscription s = ViewGun::OnWeaponUpgrade.Subscribe(lang::Delegate<void()>([&] { ++upgrades; }));
    ShopRequests shop;
    Press(row->upgradeAmmoButton.Get());
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(shop.seen.size(), 1u) << "and the shop is asked for the coins";
    EXPECT_TRUE(TutorialManager::IsUpgradeWeaponTutorialPassed());
    EXPECT_FALSE(TutorialHighlight::IsRaised(*row->upgradeAmmoButton.Get()));
    // The same press with the same empty purse; just the tutorial's state differs, so a count that
    // stays at 1 isolates its effect.
    Press(row->upgradeAmmoButton.Get());
    EXPECT_EQ(upgrades, 1) << "after the tutorial a refusal raises nothing";
}

// Covers a rise from 10 to 40 and then a fall that arrives while another rise is still being
// counted.
TEST_F(MenuTest, TheGemCounterCountsUpOverASecondAndShowsAFallAtOnce) {
    PassMenuTutorials();
    Player::SetGems(10.0f);
    UIPlayerMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    TextCounterEffect* counter = menu->textGems.Get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(TextOf(counter->text), "10");
    Player::AddGems(30.0f);
    std::set<std::string> shown;
    // At sixty frames a second, 66 frames make 1.1 seconds, slightly past the end of the count.
    // The set keeps each distinct text once, so its size tells how many different values were
    // seen.
    for (int i = 0; i < 66; ++i) {
        StepFrame();
        shown.insert(TextOf(counter->text));
    }
    EXPECT_EQ(TextOf(counter->text), "40");
    EXPECT_GT(shown.size(), 10u) << "intermediate values on the way";
    // The count must not overshoot its target on the way.
    for (const std::string& value : shown) EXPECT_LE(std::stof(value), 40.0f);

    // The new target is 40 + 60 = 100. Half a second stops partway, and taking 90 away then leaves
    // 10, below everything the counter has shown during this rise.
    Player::AddGems(60.0f);
    StepSeconds(0.5f);
    // Makes sure the count is under way; otherwise the fall would not interrupt anything.
    ASSERT_GT(counter->CurrentGems(), 40.0f);
    ASSERT_TRUE(Player::TryRemoveGems(90.0f));
    EXPECT_EQ(TextOf(counter->text), "10") << "a fall mid-count shows the new value at once";
    // Long enough for the remaining half of the interrupted count to show itself if it were still
    // running.
    StepSeconds(1.0f);
    EXPECT_EQ(TextOf(counter->text), "10") << "and the earlier count does not go on";
}

// Tries the purchase one gem short, then with the exact price, and follows the dialog until the
// menu has its hint back.
TEST_F(MenuTest, BuyingACharacterCelebratesItAndTheDialogClosesOnlyAfterItsWait) {
    PassMenuTutorials();
    UIPlayerMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    Press(PartOf<engine::Button>(std::string(kTopTabs) + "Skins"));
    auto* panel = PartOf<game::SkinsPanel>("Top/Slide/Lists/Skins");
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->ViewSkins().size(), 2u);
    game::ViewSkin* row = panel->ViewSkins()[1].Get();
    ASSERT_FALSE(Player::IsSkinBought(1));
    Player::SetGems(game::Skins::GetSkinPrice(1) - 1.0f);
    row->BuySkin();
    EXPECT_FALSE(Player::IsSkinBought(1));
    EXPECT_FALSE(IsUp(game::UICharacterUnlock::Template)) << "short of gems: no dialog and no shop";

    Player::SetGems(game::Skins::GetSkinPrice(1));
    row->BuySkin();
    EXPECT_TRUE(Player::IsSkinBought(1));
    EXPECT_EQ(Player::CurrentSkin(), 1) << "bought, and chosen";
    EXPECT_FLOAT_EQ(Player::Gems(), 0.0f);
    ASSERT_TRUE(IsUp(game::UICharacterUnlock::Template));
    game::UICharacterUnlock* dialog = game::UICharacterUnlock::Template.Instance();
    EXPECT_FALSE(menu->IsTapToStartShown()) << "the hint gives way to the dialog";
    // The wait before closing is bracketed: not over after 1.0 second, over by 1.4.
    StepSeconds(1.0f);
    EXPECT_FALSE(dialog->IsCloseAvailable()) << "closing waits for a moment";
    StepSeconds(0.4f);
    ASSERT_TRUE(dialog->IsCloseAvailable());
    EXPECT_FALSE(row->buyButton->GetGameObject()->ActiveSelf()) << "the row shows the owned look";
    Press(dialog->closeButton.Get());
    EXPECT_TRUE(IsUp(game::UICharacterUnlock::Template)) << "the character leaves first";
    // The press starts the closing, and the dialog goes down some time later. The limit of two
    // seconds turns a dialog that stays into a failure instead of an endless loop.
    ASSERT_TRUE(StepUntil([&] { return !IsUp(game::UICharacterUnlock::Template); }, 2.0f));
    EXPECT_TRUE(menu->IsTapToStartShown()) << "the hint comes back after the dialog";
}

// Takes the first character from its starting level to its last, one gem short and then with the
// exact price at each step, and checks which of the three buttons the row shows.
TEST_F(MenuTest, ASkinRowShowsItsPriceItsUpgradeOrAtTheLastLevelTheChooseButton) {
    PassMenuTutorials();
    ShowMenu();
    Press(PartOf<engine::Button>(std::string(kTopTabs) + "Skins"));
    auto* panel = PartOf<game::SkinsPanel>("Top/Slide/Lists/Skins");
    ASSERT_NE(panel, nullptr);
    ASSERT_GE(panel->ViewSkins().size(), 2u);
    game::ViewSkin* owned = panel->ViewSkins()[0].Get();
    game::ViewSkin* toBuy = panel->ViewSkins()[1].Get();
    auto shown = [](const engine::Ref<engine::Button>& b) { return b->GetGameObject()->ActiveSelf(); };
    EXPECT_TRUE(shown(toBuy->buyButton));
    EXPECT_FALSE(shown(toBuy->upgradeButton));
    EXPECT_FALSE(shown(toBuy->chooseButton));
    EXPECT_FALSE(toBuy->skinButton->IsInteractable()) << "a character not owned cannot be chosen";
    EXPECT_FALSE(shown(owned->buyButton));
    EXPECT_TRUE(shown(owned->upgradeButton));
    // Levels are stored from 0 and shown from 1. The colour tag is part of the label's text, so it
    // belongs in the comparison.
    EXPECT_EQ(TextOf(owned->skinLvl), "<color=#52e900ff>lvl 1</color>");
    // Despite its name this gives a number, the last level a character can reach, and not a yes or
    // no.
    const uint32_t last = game::Skins::IsMaxUpgradeLevel(0);
    ASSERT_GT(last, 0u);
    // With a last level of 3 the loop runs for 0, 1 and 2, and the final upgrade lands on 3, where
    // the choose button takes over.
    for (uint32_t level = 0; level < last; ++level) {
        SCOPED_TRACE(level);
        EXPECT_FALSE(shown(owned->chooseButton));
        // The price is asked for again on every pass, so a price that changes with the level is
        // followed.
        Player::SetGems(game::Skins::GetUpgradePrice(0) - 1.0f);
        EXPECT_FALSE(LooksEnabled(owned->upgradeButton.Get()));
        owned->UpgradeSkin();
        EXPECT_EQ(Player::GetSkinLevel(0), level) << "one gem short: no upgrade";
        Player::SetGems(game::Skins::GetUpgradePrice(0));
        EXPECT_TRUE(LooksEnabled(owned->upgradeButton.Get()));
        owned->UpgradeSkin();
        EXPECT_EQ(Player::GetSkinLevel(0), level + 1);
    }
    EXPECT_TRUE(shown(owned->chooseButton)) << "at the last level";
    EXPECT_FALSE(shown(owned->upgradeButton));
    EXPECT_FALSE(owned->NeedAlert());
}

// The tutorials other than the prestige one are marked as passed, which makes it the next to run.
// The panel must then ignore a sufficient level until the lock's animation has played out.
TEST_F(MenuTest, ThePrestigePanelStaysLockedUntilItsTutorialHasPlayedItsUnlock) {
    PassShootTutorial();
    TutorialManager::SetIsUpgradeWeaponTutorialPassed(true);
    TutorialManager::SetIsBuyWeaponTutorialPassed(true);
    TutorialManager::SetIsUpgradeAbilityTutorialPassed(true);
    TutorialManager::SetIsBuySkinTutorialPassed(true);
    Player::SetLevel(PlayerConfig::GetMinLevelForReset() + 3);
    // Checks the starting point, so that a change in the tutorial's conditions fails here and not
    // in a confusing way further down.
    ASSERT_TRUE(TutorialManager::IsPrestigeTutorialCanStart());
    UIPlayerMenu* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    auto* prestige = PartOf<game::PrestigePanel>("Top/Slide/Lists/Skins/Content/Prestige");
    auto* skinsTab = PartOf<engine::Button>(std::string(kTopTabs) + "Skins");
    ASSERT_TRUE(prestige && skinsTab);
    EXPECT_TRUE(TutorialHighlight::IsRaised(*skinsTab)) << "the tutorial points at the character tab";
    Press(skinsTab);
    EXPECT_FALSE(TutorialHighlight::IsRaised(*skinsTab));
    EXPECT_FALSE(prestige->IsAvailableShown())
        << "locked while the tutorial runs, though the level allows it";
    // The locked panel advertises the smallest reward; the one for the player's own level appears
    // after the unlock.
    EXPECT_EQ(TextOf(prestige->gemsText),
              "+ " + framework::FloatExtension::ToShortFormat(PlayerConfig::GetMinPrestigeReward()));
    // Brackets the unlock between one and two seconds after the lock's delay and movement. With a
    // delay of 0.5 and a movement of 1.0 the panel is still locked at 2.5 seconds and open at 3.5.
    // The times are read from the panel, so changing them there keeps the test valid.
    StepSeconds(prestige->lockMoveDelay + prestige->lockMoveDuration + 1.0f);
    EXPECT_FALSE(prestige->IsAvailableShown()) << "the lock is still on its way";
    StepSeconds(1.0f);
    EXPECT_TRUE(TutorialManager::IsPrestigeTutorialPassed());
    EXPECT_TRUE(prestige->IsAvailableShown());
    EXPECT_EQ(TextOf(prestige->lvlText), "LVL " + std::to_string(Player::Level() + 1));
    EXPECT_EQ(TextOf(prestige->gemsText),
              "+ " + framework::FloatExtension::ToShortFormat(PlayerConfig::GetPrestigeReward()));
    EXPECT_TRUE(prestige->lockToMove->GetGameObject()->ActiveSelf()) << "the lock is back in its place";

    // The dialog must not be up already, or the press would not be what opened it.
    ASSERT_FALSE(IsUp(game::UIPrestige::Template));
    Press(prestige->prestigeButton.Get());
    StepSeconds(0.5f);
    EXPECT_TRUE(IsUp(game::UIPrestige::Template)) << "the unlocked button opens the prestige dialog";
}

}  // namespace
