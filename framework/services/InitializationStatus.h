#pragma once
// The result a start-up service or a back-end reports. Its value name is what start-up messages print.

#include <cstdint>
#include <string>

#include "platform/lang/Type.h"

namespace framework {

enum class InitializationStatus : int32_t { None = 0, Success = 1, Failed = 2, Warning = 3 };

void DescribeType(lang::TypeBuilder<InitializationStatus>& t);

/// The value's name ("Failed"), as start-up messages print it.
std::string InitializationStatusName(InitializationStatus status);

}  // namespace framework
