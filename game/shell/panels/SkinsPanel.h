#pragma once
// The menu's character list: one ViewSkin row per skin, separators and locked placeholder rows, with the
// prestige panel at its head. Hosts the skin tutorial, which starts right after the first prestige reset, and
// the prestige tutorial's second step (the prestige panel's unlock animation). Main thread.

#include <vector>

#include "game/shell/menu/MenuPlayerPanel.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace game {

class PrestigePanel;
class ViewSkin;

class SkinsPanel : public MenuPlayerPanel {
  public:
    engine::Ref<PrestigePanel> prestigePanel;
    engine::Ref<engine::RectTransform> contentAnchor;
    engine::Ref<ViewSkin> templateView;
    engine::Ref<engine::GameObject> templateLock;
    unsigned lockCount = 1;
    engine::Ref<engine::GameObject> separator;

    bool NeedShowAlert() override;
    /// The prestige tutorial's second step: back to the top, where the prestige panel plays its unlock.
    void SetTutorialState() override;
    /// The skin tutorial on the first row, once, when it is still to come.
    void SetSkinTutorialState();

    const std::vector<engine::Ref<ViewSkin>>& ViewSkins() const { return viewSkins_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ScrollToTop();

    std::vector<engine::Ref<ViewSkin>> viewSkins_;
    lang::Subscription resetProgress_;
};

/// "Game.SkinsPanel": the fields above.
void DescribeType(lang::TypeBuilder<SkinsPanel>& t);

}  // namespace game
