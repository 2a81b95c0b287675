#pragma once
// Where an object is on the screen, for scripted and automatic presses: the middle of its user-interface
// rectangle (through its canvas's camera, none for an overlay), else its world position through the main
// camera. Screen pixels, origin bottom left.

#include <optional>
#include <string_view>

#include "platform/engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace app {

class ScreenPoint {
  public:
    static std::optional<engine::Vector2> Of(const engine::GameObject& object);
    /// An active object by name or path ("Canvas/Panel/Button"); nullopt when there is none.
    static std::optional<engine::Vector2> Of(std::string_view nameOrPath);
};

}  // namespace app
