/*
 * Joins six logger and setter interfaces into one type, so one reference serves calls that name
 * back-end classes and calls that do not.
 */
#pragma once
// The analytics facade: events and user properties, plain and typed.

#include "framework/abstractions/IEventLogger.h"
#include "framework/abstractions/IMultipleTypedEventLogger.h"
#include "framework/abstractions/IMultipleTypedUserPropertySetter.h"
#include "framework/abstractions/ITypedEventLogger.h"
#include "framework/abstractions/ITypedUserPropertySetter.h"
#include "framework/abstractions/IUserPropertySetter.h"

namespace framework {

// The using declarations are needed because several bases declare the same method names: without
// them, calling SendEvent or SetUserProperty on this type is ambiguous before overloads are even
// compared. An implementing class that overrides one overload hides the others unless it repeats
// such declarations.
class IAnalyticsManager : public IEventLogger,
                          public ITypedEventLogger,
                          public IMultipleTypedEventLogger,
                          public IUserPropertySetter,
                          public ITypedUserPropertySetter,
                          public IMultipleTypedUserPropertySetter {
  public:
    using IEventLogger::SendEvent;
    using IMultipleTypedEventLogger::SendEvent;
    using IMultipleTypedUserPropertySetter::SetUserProperty;
    using ITypedEventLogger::SendEvent;
    using ITypedUserPropertySetter::SetUserProperty;
    using IUserPropertySetter::SetUserProperty;
};

void DescribeType(lang::TypeBuilder<IAnalyticsManager>& t);

}  // namespace framework
