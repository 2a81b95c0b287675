#pragma once
// The menu scene's controller: shows the main menu between levels and calls the caller back when the menu
// is closed (the next level starts from there). When the menu has come in it offers one prompt, the first
// that is due: the rate prompt (first or following), else the social prompt; none while the prestige
// tutorial can start. Whenever a menu button reports missing coins (or the shop button is pressed) it opens
// the coin shop. Main thread.

#include <functional>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace game {

class ScenePlayer : public engine::Behaviour {
  public:
    /// Shows the menu; `onHidedCallback` runs when it is hidden.
    void Show(std::function<void()> onHidedCallback);

    /// The prompt after the menu has come in.
    void OnMenuShowed();
    /// Opens the coin shop for a player `neededCoins` short.
    void ShowMiniBank(float neededCoins, std::string placement);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    lang::SubscriptionSet subscriptions_;
};

/// "Game.ScenePlayer".
void DescribeType(lang::TypeBuilder<ScenePlayer>& t);

}  // namespace game
