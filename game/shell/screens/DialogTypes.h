#pragma once
// The reward dialogs and the social and rate prompts: their types, which templates and assets name, and the
// reset of their process-wide state (StaticState). Called by the shell's type registration.

namespace game {

void RegisterDialogTypes();

}  // namespace game
