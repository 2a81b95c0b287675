#pragma once
// Setting single coordinates of a transform's position, and its full hierarchy name. Main thread only.

#include <string>

#include "platform/engine/core/Transform.h"

namespace framework {

class TransformExtension {
  public:
    /// One coordinate of the local position replaced, the other two kept.
    static void SetLocalPositionX(engine::Transform& t, float value);
    static void SetLocalPositionY(engine::Transform& t, float value);
    static void SetLocalPositionZ(engine::Transform& t, float value);
    /// The same on the world position.
    static void SetGlobalPositionX(engine::Transform& t, float value);
    static void SetGlobalPositionY(engine::Transform& t, float value);
    static void SetGlobalPositionZ(engine::Transform& t, float value);

    /// "/" + name of each object from the root down to `t`: "/A/B/C"; empty for a null `t`.
    static std::string FullTransformName(const engine::Transform* t);
};

}  // namespace framework
