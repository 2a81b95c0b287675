#pragma once
// Registers the in-level offers' types (the controller, handler settings, offers, their motions, rewards and
// the offer dialog) with the type registry, so templates and settings assets name them, and the reset of
// their process-wide state with framework::StaticState. The arena's registration calls it; later calls do
// nothing.

namespace game {

void RegisterOfferTypes();

}  // namespace game
