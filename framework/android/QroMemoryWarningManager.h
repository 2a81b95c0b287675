#pragma once
// The platform's low-memory warning as an event. Nothing on Android reports one here, so OnMemoryWarning is
// raised only when MemoryWarningCallback is called.
#include "platform/lang/Delegate.h"

namespace framework {

class QroMemoryWarningManager {
  public:
    using Callback = lang::Delegate<void()>;

    static void Initialize();
    static bool IsInitialized();
    /// Both also initialise; handlers are added and removed by delegate identity.
    static void RegisterMemoryWarning(Callback callback);
    static void UnregisterMemoryWarning(const Callback& callback);
    /// Raises OnMemoryWarning when it has handlers.
    static void MemoryWarningCallback();

  private:
    static void ResetStatics();
};

}  // namespace framework
