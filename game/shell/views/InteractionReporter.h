#pragma once
// Forwards a press on its object's collider to a handler set in the scene data (the flying offer is one).
// Main thread.

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/input/IMouseHandler.h"
#include "platform/lang/Type.h"

namespace game {

/// What a press on an object means to its owner.
class IInteractionHandler {
  public:
    virtual ~IInteractionHandler() = default;
    virtual void OnPress() = 0;
};

class InteractionReporter : public engine::Behaviour, public engine::IMouseHandler {
  public:
    engine::Ref<IInteractionHandler> interactionHandler;

    void OnMouseDown() override;
};

/// "Game.IInteractionHandler" (an interface); "Game.InteractionReporter": interactionHandler.
void DescribeType(lang::TypeBuilder<IInteractionHandler>& t);
void DescribeType(lang::TypeBuilder<InteractionReporter>& t);

}  // namespace game
