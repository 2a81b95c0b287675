#pragma once
// One back-end brought up by a ServicesInitializer group (an ad network, an analytics service). It reports
// the end of its start-up through OnServiceInitialized, from whatever thread it ends on.

#include "framework/services/InitializationStatus.h"
#include "platform/lang/Event.h"

namespace framework {

class IInitializable {
  public:
    virtual ~IInitializable() = default;
    /// Raised by the back-end with itself and its result.
    virtual lang::Event<IInitializable*, InitializationStatus>& OnServiceInitialized() = 0;
    /// True to be started on a worker thread.
    virtual bool IsAsyncInitializationEnabled() const = 0;
    /// Preparation on the caller's thread before an asynchronous start.
    virtual void PreInitialize() = 0;
    /// Whether the user consented to data collection.
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    /// Starts the back-end; the result comes later through OnServiceInitialized.
    virtual void Initialize() = 0;
};

void DescribeType(lang::TypeBuilder<IInitializable>& t);

}  // namespace framework
