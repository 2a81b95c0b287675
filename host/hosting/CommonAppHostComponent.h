#pragma once
// The host's scene component, made by CommonAppHost::RunAsync on a persistent object (never placed by
// hand): the application's pause and its return become the host's pause and resume passes, and the
// component's destruction (the application ending, or its object destroyed) the quit pass. It keeps its
// host alive while it exists. A failing pass is logged by the engine, as any callback's error is.

#include <memory>

#include "platform/engine/core/Component.h"

namespace host {

class CommonAppHost;

class CommonAppHostComponent final : public engine::Component {
  public:
    const std::shared_ptr<CommonAppHost>& AppHost() const { return appHost_; }
    void SetAppHost(std::shared_ptr<CommonAppHost> appHost) { appHost_ = std::move(appHost); }

  protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

  private:
    std::shared_ptr<CommonAppHost> appHost_;
};

void DescribeType(lang::TypeBuilder<CommonAppHostComponent>& t);

}  // namespace host
