#pragma once
// A tab bar of the main menu: each tab is a button (with a MultiImageButton) that shows its panel and hides
// the others; the chosen tab's button takes the disabled look as its mark and is drawn over its neighbours.
// Each tab has an alert badge: SetAlert (when the menu shows) shows the badges of the panels that need one,
// RefreshAlert (when coins or gems change) only ever hides them, so spending takes a badge away and earning
// brings one only at the next showing. Main thread.

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Delegate.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"
#include "platform/sdk/haptics/Haptics.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

class MenuPlayerPanel;

class Tabs : public engine::Behaviour {
  public:
    struct Tab {
        engine::Ref<engine::Button> Button;
        engine::Ref<MenuPlayerPanel> Panel;
        engine::Ref<engine::RectTransform> Alert;
    };

    std::vector<Tab> tabs;
    /// The tab chosen whenever the bar is shown (the last one when it is past the end); negative keeps the
    /// choice, and the first tab is chosen at creation.
    int defaultTapAfterShow = 0;
    /// Played on a change of tab.
    sdk::HapticType buttonClickVibrationType = sdk::HapticType::None;

    /// Shows the tab at `index`; nothing when it is the chosen one (or out of range).
    void SelectTab(int index);
    /// Every tab's badge shows exactly when its panel needs it, but the chosen tab's never.
    void SetAlert();
    /// Hides the badges of the panels that no longer need them.
    void RefreshAlert();

    /// The chosen tab's index, -1 before one is chosen.
    int SelectedTab() const { return selectedTab_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void SelectDefault();
    static void SetShown(const engine::Ref<engine::RectTransform>& rect, bool shown);

    int selectedTab_ = -1;
    std::vector<lang::Delegate<void()>> clicks_;
    lang::SubscriptionSet subscriptions_;
};

/// "Game.Tabs": tabs, defaultTapAfterShow, buttonClickVibrationType; "Game.Tabs+Tab".
void DescribeType(lang::TypeBuilder<Tabs>& t);
void DescribeType(lang::TypeBuilder<Tabs::Tab>& t);

}  // namespace game
