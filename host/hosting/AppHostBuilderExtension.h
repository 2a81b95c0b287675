#pragma once
// Building and running a host in one call, with its failure logged rather than lost.

#include <memory>

#include "platform/lang/Task.h"

namespace host {

class IAppHostBuilder;
class IAppLifecycleHandler;

/// Build, then RunAsync, then ApplyExceptionLogger on that task; returns the logger's task.
lang::Task<void> BuildAndRunAsync(IAppHostBuilder& builder);
/// AddAppLifecycleHandler first, then the same.
lang::Task<void> BuildAndRunAsync(IAppHostBuilder& builder,
                                  std::shared_ptr<IAppLifecycleHandler> appLifecycleHandler);
/// A continuation of `task` on the calling thread's synchronisation context (InvalidOperationException on a
/// thread without one): it logs "Thread Id = {0}" (information) with the thread it runs on and, when `task`
/// faulted, each of its errors; it always completes normally.
lang::Task<void> ApplyExceptionLogger(lang::Task<void> task);

}  // namespace host
