#pragma once
// Sets an analytics user property on the back-ends of one class only.

#include <string>

#include "platform/lang/Type.h"

namespace framework {

class ITypedUserPropertySetter {
  public:
    virtual ~ITypedUserPropertySetter() = default;
    virtual void SetUserProperty(const lang::Type& type, const std::string& propertyName,
                                 const std::string& propertyValue) = 0;
};

void DescribeType(lang::TypeBuilder<ITypedUserPropertySetter>& t);

}  // namespace framework
