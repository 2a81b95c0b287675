#pragma once
// Sends an analytics event with text parameters.

#include <optional>
#include <string>

#include "framework/json/OrderedMap.h"
#include "platform/lang/Type.h"

namespace framework {

/// An event's parameters: name to text value, in the order they were added (back-ends send them so).
using EventParameters = OrderedMap<std::string, std::string>;
/// Parameters that may be missing altogether, which back-ends tell from an empty map.
using OptionalEventParameters = std::optional<EventParameters>;

class IEventLogger {
  public:
    virtual ~IEventLogger() = default;
    virtual void SendEvent(const std::string& eventName, const OptionalEventParameters& parameters) = 0;
    /// The same with a map, also one given in braces: {{"level", "3"}, {"result", "win"}}.
    void SendEvent(const std::string& eventName, const EventParameters& parameters) {
        SendEvent(eventName, OptionalEventParameters(parameters));
    }
};

void DescribeType(lang::TypeBuilder<IEventLogger>& t);

}  // namespace framework
