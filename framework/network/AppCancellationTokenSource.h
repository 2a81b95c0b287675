#pragma once
// The framework's cancellation source for its requests (the store manager makes one when it starts): the
// platform's source under the framework's name, so callers hold one type.

#include "platform/lang/CancellationTokenSource.h"

namespace framework {

class AppCancellationTokenSource : public lang::CancellationTokenSource {};

}  // namespace framework
