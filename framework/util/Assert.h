#pragma once
// The framework's assertions are the host's: one implementation, switched by the same debug build flag.

#include "framework/util/AssertionException.h"
#include "host/assertions/Assert.h"

namespace framework {

using Assert = host::Assert;

}  // namespace framework
