#pragma once
// What a failed Assert throws: the host's exception, with its stack trace from the caller of the assertion
// on.

#include "host/assertions/AssertionException.h"

namespace framework {

using AssertionException = host::AssertionException;

}  // namespace framework
