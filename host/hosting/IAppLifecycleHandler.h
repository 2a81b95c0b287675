#pragma once
// What the application host tells its lifecycle handlers: launch once, then resume and pause as the
// application comes and goes, and quit at the end. Main thread.

namespace lang {
template <class T>
class TypeBuilder;
}

namespace host {

class IAppLifecycleHandler {
  public:
    virtual ~IAppLifecycleHandler() = default;
    virtual void OnAppLaunch() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnAppPause() = 0;
    virtual void OnAppQuit() = 0;
};

void DescribeType(lang::TypeBuilder<IAppLifecycleHandler>& t);

}  // namespace host
