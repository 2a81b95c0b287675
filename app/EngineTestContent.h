#pragma once
// What the desktop program shows until a game scene exists: the phone screen with a few shapes from
// assets/Engine/TestContent, a sliced panel, a line, a particle fountain and a text, and over them a UI
// canvas with a title and a button that logs each press, so the window, the renderers, the interface, input
// and the resources root can be checked by eye (and by a screenshot).

namespace app {

/// Builds the content in the active scene.
void BuildEngineTestContent();

}  // namespace app
