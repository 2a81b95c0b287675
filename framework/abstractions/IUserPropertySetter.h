/*
 * Declares one call that takes a property name and value as text and names no target back-end.
 */
#pragma once
// Sets an analytics user property.

#include <string>

#include "platform/lang/Type.h"

namespace framework {

class IUserPropertySetter {
  public:
    virtual ~IUserPropertySetter() = default;
    virtual void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;
};

void DescribeType(lang::TypeBuilder<IUserPropertySetter>& t);

}  // namespace framework
