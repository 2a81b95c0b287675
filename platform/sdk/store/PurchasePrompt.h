#pragma once
// The store's purchase sheet in the window, as a phone's store shows it over the game: the screen dims, a
// white sheet rises from the bottom with the store's name, the product's title, description and price, a
// wide green "Buy" button and a "Cancel" button below it. The development store adds a line saying no money
// is taken. A press on the dimmed screen above the sheet cancels. The sheet lies on an overlay canvas of
// its own, above the game's screens (the last sorting layer, just below the device's toasts and pop-ups),
// laid out for a 360-unit-wide screen and scaled to the real one. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace sdk::purchasing {

struct PromptContent {
    std::string storeName;  ///< "Google Play", "Test store", ...
    std::string title;
    std::string description;
    std::string price;
    bool testPurchase = false;  ///< the development store: no money is taken
};

class PurchasePrompt final : public engine::Behaviour {
  public:
    static constexpr int SortingOrder = 32766;
    static constexpr float ReferenceWidth = 360.0f;
    /// Receives true for Buy, false for Cancel.
    using Answer = std::function<void(bool buy)>;

    /// Shows a new sheet on the persistent object "PurchasePrompt" (and an event system when the scene has
    /// none). `answer` runs once, in the frame of the press; the sheet is gone by then.
    static PurchasePrompt* Show(const PromptContent& content, Answer answer);

    engine::GameObject* BuyButton() const { return buy_.Get(); }
    engine::GameObject* CancelButton() const { return cancel_.Get(); }
    /// As a press on Buy (true) or Cancel (false); nothing once answered.
    void Choose(bool buy);

  private:
    void Build(const PromptContent& content);

    Answer answer_;
    std::shared_ptr<engine::Sprite> rounded_;
    engine::Ref<engine::GameObject> buy_;
    engine::Ref<engine::GameObject> cancel_;
};

}  // namespace sdk::purchasing
