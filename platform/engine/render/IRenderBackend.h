#pragma once
// Where frames are drawn: the window's renderer, an offscreen image (headless screenshots), or nowhere.

#include <memory>

#include "platform/engine/render/RenderFrame.h"
#include "platform/engine/render/Texture2D.h"

namespace engine {

class IRenderBackend {
  public:
    virtual ~IRenderBackend() = default;
    /// Draws the frame; a window shows it at its next present.
    virtual void Draw(const RenderFrame& frame) = 0;
    /// The last frame drawn as an image of the screen's size; null when this backend keeps no image.
    virtual std::shared_ptr<Texture2D> ReadPixels() { return nullptr; }
    /// "window", "offscreen", "null": for logs.
    virtual const char* Name() const = 0;
};

}  // namespace engine
