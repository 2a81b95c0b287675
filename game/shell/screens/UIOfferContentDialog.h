#pragma once
// The base of the offer dialog's content objects (the picture and words of one offer). The dialog makes one
// from the offer's content template on every show and destroys it on every hide. Main thread.

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace game {

class IngameOfferRewardSettings;

class UIOfferContentDialog : public engine::Behaviour {
  public:
    /// Does nothing here; the dialog does not call it.
    virtual void Initialize(std::shared_ptr<IngameOfferRewardSettings> settings) { (void)settings; }
};

/// "Game.UIOfferContentDialog".
void DescribeType(lang::TypeBuilder<UIOfferContentDialog>& t);

}  // namespace game
