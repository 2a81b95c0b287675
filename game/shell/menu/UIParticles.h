#pragma once
// Draws the particles of the ParticleSystem on its object on the canvas, so the menus' bursts (gems added, an
// upgrade, a character's entrance) appear among the interface instead of behind it. The system simulates as
// usual, in Local space and in canvas units (sizes, speeds, a gravity modifier of about 100 for a canvas
// fall); this graphic only draws it. Takes no presses. Main thread.

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/lang/Type.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class UIParticles : public engine::Graphic {
  public:
    UIParticles() { SetRaycastTarget(false); }

  protected:
    void Awake() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    engine::Ref<engine::ParticleSystem> system_;
};

/// "Game.UIParticles" (the Graphic's fields).
void DescribeType(lang::TypeBuilder<UIParticles>& t);

}  // namespace game
