#pragma once
// Where the system learns that the application left the screen or came back: OnApplicationEnteredBackground
// with true on leaving, raised on the Java thread while the main loop waits for it, and false on the
// return, raised on the main thread at the scheduler's next update. The first handler hooks the activity's
// visibility listener, once; removing handlers never unhooks it. Handlers may be added and removed from any
// thread; a raise sees the handler list whole, as it was before or after a change.
#include "platform/lang/Delegate.h"

namespace framework {

class QroApplicationStateRegister {
  public:
    using Handler = lang::Delegate<void(bool enteredBackground)>;

    static void AddOnApplicationEnteredBackground(Handler handler);
    static void RemoveOnApplicationEnteredBackground(const Handler& handler);
    /// The visibility handler: raises the event with `!isVisible` when it has handlers.
    static void ApplicationChangedState(bool isVisible);

  private:
    static void ResetStatics();
};

}  // namespace framework
