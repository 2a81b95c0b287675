#pragma once
// A flat ribbon behind a moving object: every frame the object's world position is remembered for
// `lifetime` seconds of game time, and a strip mesh is rebuilt through the remembered positions, newest
// first, `size` to either side across `rotationAngle`, optionally coloured from the gradient's two ends
// along its length. The mesh's vertices are relative to the object, so the object's MeshRenderer draws it
// where it is. The object needs a MeshFilter (one is added when missing) and a MeshRenderer with the
// ribbon's material. Main thread.

#include <memory>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/math/Gradient.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lang/Type.h"

namespace engine {
class Mesh;
}

namespace game {

class MeshPath final : public engine::Behaviour {
  public:
    struct Point {
        engine::Vector3 position;  ///< world position
        float time = 0.0f;         ///< seconds left
    };

    /// Whether vertex colours are written.
    bool shouldUseGradient = false;
    /// Only its colours at 0 (the object) and 1 (the tail) are used.
    engine::Gradient color;
    /// Degrees in the view plane of the direction across the ribbon (0: along x).
    float rotationAngle = 0.0f;
    /// Seconds a position stays in the ribbon.
    float lifetime = 0.5f;
    /// Half the ribbon's width.
    float size = 0.1f;

    /// The ribbon's mesh, made when the component wakes; null before.
    const std::shared_ptr<engine::Mesh>& GetMesh() const { return mesh_; }
    /// The remembered positions, newest first.
    const std::vector<Point>& Points() const { return points_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void RebuildMesh();

    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<Point> points_;
    float rotationOffsetX_ = 0.0f;
    float rotationOffsetY_ = 0.0f;
};

/// "Game.MeshPath": shouldUseGradient, color, rotationAngle, lifetime, size.
void DescribeType(lang::TypeBuilder<MeshPath>& t);

}  // namespace game
