#pragma once
// The headless window: opens always, has no events, shows nothing.

#include "platform/engine/device/IHostWindow.h"

namespace engine {

class NullHostWindow final : public IHostWindow {
  public:
    bool Open(const WindowSettings&) override { return true; }
    void PumpEvents(IHostWindowListener&) override {}
    void Present() override {}
    void Close() override {}
    bool IsHeadless() const override { return true; }
};

}  // namespace engine
