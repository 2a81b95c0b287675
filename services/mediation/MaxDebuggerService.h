#pragma once
// The mediation debugger in a debug build: the start-up service (order 0, bound under nothing) makes a
// persistent object "MaxDebuggerEnabler" whose component opens the SDK's mediation debugger when more than
// three fingers touch the screen. It opens once per such touch: the fingers must lift (three or fewer
// again) before the next one opens it again.

#include "framework/services/IInitializableService.h"
#include "platform/engine/core/Behaviour.h"

namespace services {

class MaxDebuggerEnabler final : public engine::Behaviour {
  public:
    static constexpr int TouchesToOpen = 4;

  protected:
    void Update() override;

  private:
    bool gestureOpened_ = false;
};

class MaxDebuggerService final : public framework::IInitializableService {
  public:
    static constexpr int32_t InitializationOrder = 0;
    static constexpr const char* EnablerName = "MaxDebuggerEnabler";

    void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
};

void DescribeType(lang::TypeBuilder<MaxDebuggerEnabler>& t);
void DescribeType(lang::TypeBuilder<MaxDebuggerService>& t);

}  // namespace services
