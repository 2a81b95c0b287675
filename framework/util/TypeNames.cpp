/*
 * Passes the mangled name to the host's type name helper.
 */
#include "framework/util/TypeNames.h"

#include "host/TypeNameHelper.h"

namespace framework {

std::string DemangledName(const char* mangled) {
    return host::TypeNameHelper::GetCppName(mangled);
}

}  // namespace framework
