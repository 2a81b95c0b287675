/*
 * Supplies assertions with a type's demangled name, using the shared name helper.
 */
#include "framework/util/Assert.h"

#include "framework/util/TypeNames.h"

namespace framework {

std::string Assert::ClassName(const std::type_info& type) { return DemangledName(type); }

}  // namespace framework
