/*
 * Takes the back-ends through Initialize and offers the plain event and property calls that
 * IAnalyticsService also has, plus typed forms and a lookup of one back-end by class.
 */
#pragma once
// The fan-out of events and user properties to the analytics back-ends.

#include <memory>
#include <vector>

#include "framework/abstractions/IAnalyticsService.h"
#include "framework/abstractions/ITypedEventLogger.h"
#include "framework/abstractions/ITypedUserPropertySetter.h"
#include "framework/services/IInitializationResultNotifier.h"

namespace framework {

class IAnalyticsProcessor : public IInitializationResultNotifier,
                            public IEventLogger,
                            public ITypedEventLogger,
                            public IUserPropertySetter,
                            public ITypedUserPropertySetter {
  public:
    using IEventLogger::SendEvent;
    using ITypedEventLogger::SendEvent;
    using ITypedUserPropertySetter::SetUserProperty;
    using IUserPropertySetter::SetUserProperty;

    // The vector holds shared pointers, so a back-end can be kept alive by the processor and the
    // caller alike.
    virtual void Initialize(std::vector<std::shared_ptr<IAnalyticsService>> analyticsServices) = 0;
    /// One of its back-ends by class, or empty.
    virtual lang::ObjectPtr GetService(const lang::Type& serviceType) = 0;
    // An implementing class that overrides the lookup by lang::Type hides this template; call it
    // through the interface or add a using declaration there.
    template <class T>
    std::shared_ptr<T> GetService() {
        return GetService(lang::TypeOf<T>()).template As<T>();
    }
};

void DescribeType(lang::TypeBuilder<IAnalyticsProcessor>& t);

}  // namespace framework
