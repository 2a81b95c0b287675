#pragma once
// Placed on a screen, it blocks the in-level offers while it is enabled: presses on them (Touches), their
// timers (Update) or both. Enabling asks for the offers' controller, making it when there is none; the
// counts it adds are taken away from the same controller when it is disabled. Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/lang/Type.h"

namespace game {

class IngameOffersController;

class IngameOffersBlocker : public engine::Behaviour {
  public:
    enum class BlockingType {
        None = 0,
        Touches = 2,  ///< offers take no presses
        Update = 4,   ///< offer timers stand still
        All = 6,      ///< both
    };

    /// Designer value.
    BlockingType blockingType = BlockingType::None;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<IngameOffersController> controller_;
};

/// "Game.IngameOffersBlocker": blockingType; "Game.IngameOffersBlocker+BlockingType" (flags).
void DescribeType(lang::TypeBuilder<IngameOffersBlocker>& t);
void DescribeType(lang::TypeBuilder<IngameOffersBlocker::BlockingType>& t);

}  // namespace game
