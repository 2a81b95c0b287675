#pragma once
// Sends an analytics event with text parameters.

#include <map>
#include <string>

#include "platform/lang/Type.h"

namespace framework {

/// An event's parameters: name to text value.
using EventParameters = std::map<std::string, std::string>;

class IEventLogger {
  public:
    virtual ~IEventLogger() = default;
    virtual void SendEvent(const std::string& eventName, const EventParameters& parameters) = 0;
};

void DescribeType(lang::TypeBuilder<IEventLogger>& t);

}  // namespace framework
