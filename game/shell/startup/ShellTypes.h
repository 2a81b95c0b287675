#pragma once
// Registers the shell's types (the root, the scenes' controllers, the screens and dialogs, the story, the
// tutorial manager; the arena's through RegisterArenaTypes) so that templates name them, and the reset of
// their process-wide state. Once per process; start-up and the tests call it before the first template.

namespace game {

void RegisterShellTypes();

}  // namespace game
