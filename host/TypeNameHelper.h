#pragma once
// The display names every container message uses: namespace-qualified, generic arguments in angle
// brackets, built-in types by keyword, nested types after '+'. The rules live with the type registry.

#include <string>

#include "platform/lang/Type.h"

namespace host {

class TypeNameHelper {
  public:
    static const std::string& GetTypeDisplayName(const lang::Type& type) { return type.DisplayName(); }
};

}  // namespace host
