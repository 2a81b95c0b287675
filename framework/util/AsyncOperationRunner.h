#pragma once
// The hidden component AsyncOperationExtension runs its waiting routines on. It has nothing of its own.

#include "platform/engine/core/Behaviour.h"

namespace framework {

class AsyncOperationRunner final : public engine::Behaviour {};

}  // namespace framework
