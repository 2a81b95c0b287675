#pragma once
// Puts the renderer on its object on a named drawing layer and order when it is created (for renderers
// whose own data cannot say it, such as particle effects made by code). Main thread.

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Type.h"

namespace game {

class SortingLayerRenderer : public engine::Behaviour {
  public:
    std::string SortingLayerName = "Default";
    int SortingOrder = 0;

  protected:
    void Awake() override;
};

/// "Game.SortingLayerRenderer": SortingLayerName, SortingOrder.
void DescribeType(lang::TypeBuilder<SortingLayerRenderer>& t);

}  // namespace game
