#pragma once
// Sends an analytics event to the back-ends of one class only.

#include "framework/abstractions/IEventLogger.h"

namespace framework {

class ITypedEventLogger {
  public:
    virtual ~ITypedEventLogger() = default;
    virtual void SendEvent(const lang::Type& type, const std::string& eventName,
                           const OptionalEventParameters& parameters) = 0;
    /// The same with a map, also one given in braces.
    void SendEvent(const lang::Type& type, const std::string& eventName, const EventParameters& parameters) {
        SendEvent(type, eventName, OptionalEventParameters(parameters));
    }
};

void DescribeType(lang::TypeBuilder<ITypedEventLogger>& t);

}  // namespace framework
