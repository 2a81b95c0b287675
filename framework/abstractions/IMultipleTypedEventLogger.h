#pragma once
// Sends an analytics event to the back-ends of the given classes.

#include <vector>

#include "framework/abstractions/IEventLogger.h"

namespace framework {

class IMultipleTypedEventLogger {
  public:
    virtual ~IMultipleTypedEventLogger() = default;
    virtual void SendEvent(const std::vector<const lang::Type*>& types, const std::string& eventName,
                           const OptionalEventParameters& parameters) = 0;
    /// The same with a map, also one given in braces.
    void SendEvent(const std::vector<const lang::Type*>& types, const std::string& eventName,
                   const EventParameters& parameters) {
        SendEvent(types, eventName, OptionalEventParameters(parameters));
    }
};

void DescribeType(lang::TypeBuilder<IMultipleTypedEventLogger>& t);

}  // namespace framework
