/*
 * Passes a mouse press on to the handler referenced in the scene data.
 */
#include "game/shell/views/InteractionReporter.h"

namespace game {

void InteractionReporter::OnMouseDown() {
    // An unset handler makes the press do nothing.
    if (IInteractionHandler* handler = interactionHandler.Get()) handler->OnPress();
}

void DescribeType(lang::TypeBuilder<IInteractionHandler>& t) {
    // Registered as an interface, so it has no fields to describe.
    t.Named("Game.IInteractionHandler").AsInterface();
}

void DescribeType(lang::TypeBuilder<InteractionReporter>& t) {
    t.Named("Game.InteractionReporter")
        .Base<engine::Behaviour>()
        .Field("interactionHandler", &InteractionReporter::interactionHandler);
}

}  // namespace game
