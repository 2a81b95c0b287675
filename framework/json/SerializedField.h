#pragma once
// One field patch: a field name and its value as JSON (framework/json/Json.h), applied to an object by name.

#include <string>

#include "platform/lang/Type.h"

namespace framework {

class SerializedField {
  public:
    std::string field;      ///< the field's name
    std::string jsonValue;  ///< the field's value as JSON

    /// Reads `jsonValue` for the declared type of the field named `field` (public or not, any level of the
    /// object's runtime type) and stores it there when the result fits. A null object, a missing field and a
    /// value that does not fit change nothing.
    void ApplyValue(const lang::ObjectPtr& object) const;
};

void DescribeType(lang::TypeBuilder<SerializedField>& t);

}  // namespace framework
