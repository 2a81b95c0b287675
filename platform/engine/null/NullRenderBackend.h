#pragma once
// The backend of a headless run without an offscreen image: frames are built, nothing is drawn.

#include "platform/engine/render/IRenderBackend.h"

namespace engine {

class NullRenderBackend final : public IRenderBackend {
  public:
    void Draw(const RenderFrame&) override {}
    const char* Name() const override { return "null"; }
};

}  // namespace engine
