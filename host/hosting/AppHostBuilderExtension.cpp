/*
 * Starts a built host and chains a logging continuation to its task. The overload taking a
 * lifecycle handler registers it before delegating to the plain one, so both end in the same
 * logger. Exceptions thrown directly by Build or RunAsync bypass that logger and reach the caller.
 */
#include "host/hosting/AppHostBuilderExtension.h"

#include <sstream>
#include <thread>

#include "host/hosting/AppHost.h"
#include "host/hosting/IAppHost.h"
#include "host/hosting/IAppHostBuilder.h"
#include "platform/lang/Log.h"
#include "platform/lang/SynchronizationContext.h"

namespace host {

lang::Task<void> BuildAndRunAsync(IAppHostBuilder& builder) {
    std::shared_ptr<IAppHost> appHost = builder.Build();
    return ApplyExceptionLogger(appHost->RunAsync());
}

lang::Task<void> BuildAndRunAsync(IAppHostBuilder& builder,
                                  std::shared_ptr<IAppLifecycleHandler> appLifecycleHandler) {
    builder.AddAppLifecycleHandler(std::move(appLifecycleHandler));
    return BuildAndRunAsync(builder);
}

lang::Task<void> ApplyExceptionLogger(lang::Task<void> task) {
    lang::SynchronizationContext& context = lang::SynchronizationContext::RequireCurrent();
    return task.ContinueWith(
        [](lang::Task<void> done) {
            std::ostringstream id;
            id << std::this_thread::get_id();
            lang::Log::Info(AppHost::LogCategory, "Thread Id = " + id.str());
            if (!done.IsFaulted()) return;
            // The errors are read, not rethrown, so whoever awaits the returned task learns of a
            // failure only from the log.
            for (const std::exception_ptr& error : done.Exception()->InnerExceptions())
                lang::Log::Error(AppHost::LogCategory, lang::ExceptionMessage(error));
        },
        context);
}

}  // namespace host
