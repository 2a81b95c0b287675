#pragma once
// Arithmetic that leaves the range of its type: number parsing, TimeSpan arithmetic.

#include "platform/lang/Exceptions.h"

namespace lang {

class OverflowException : public SystemException {
  public:
    OverflowException() : SystemException("Arithmetic operation resulted in an overflow.") {}
    explicit OverflowException(const std::string& message) : SystemException(message) {}
    const char* TypeName() const override { return "OverflowException"; }
};

}  // namespace lang
