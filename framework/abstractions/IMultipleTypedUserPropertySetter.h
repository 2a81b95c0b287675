#pragma once
// Sets an analytics user property on the back-ends of the given classes.

#include <string>
#include <vector>

#include "platform/lang/Type.h"

namespace framework {

class IMultipleTypedUserPropertySetter {
  public:
    virtual ~IMultipleTypedUserPropertySetter() = default;
    virtual void SetUserProperty(const std::vector<const lang::Type*>& types, const std::string& propertyName,
                                 const std::string& propertyValue) = 0;
};

void DescribeType(lang::TypeBuilder<IMultipleTypedUserPropertySetter>& t);

}  // namespace framework
