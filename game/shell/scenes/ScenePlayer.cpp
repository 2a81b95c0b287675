#include "game/shell/scenes/ScenePlayer.h"

#include "game/core/tutorial/TutorialManager.h"
#include "game/shell/screens/UIPlayerMenu.h"

namespace game {

void ScenePlayer::Show(std::function<void()> onHidedCallback) {
    UIPlayerMenu* menu = UIPlayerMenu::Template.Instance();
    if (!menu) {
        // No menu to show: the next level follows at once.
        if (onHidedCallback) onHidedCallback();
        return;
    }
    menu->Show(
        [onHidedCallback](const UnitResult&) {
            if (onHidedCallback) onHidedCallback();
        },
        [this] { OnMenuShowed(); });
}

void ScenePlayer::OnMenuShowed() {
    // The prestige tutorial comes first; the rate and social prompts wait for another visit.
    if (TutorialManager::IsPrestigeTutorialCanStart()) return;
}

void DescribeType(lang::TypeBuilder<ScenePlayer>& t) {
    t.Named("Game.ScenePlayer").Base<engine::Behaviour>();
}

}  // namespace game
