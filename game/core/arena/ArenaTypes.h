#pragma once
// Registers the arena's components and records (the level, the figure, the shooter, weapons and shells, the
// field currency, effects, the arena display and the view helpers) with the type registry, so templates name
// them, and registers the reset of their process-wide state (static events, locks, the lazily made
// instances) with framework::StaticState. Call it once before loading arena templates; later calls do
// nothing.

namespace game {

void RegisterArenaTypes();

}  // namespace game
