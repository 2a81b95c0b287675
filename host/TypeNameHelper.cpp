/*
 * Names C++ types, asking the type registry first and falling back on the C++ ABI demangler.
 */
#include "host/TypeNameHelper.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/lang/TypeRegistry.h"

namespace host {

std::string TypeNameHelper::GetFullName(const std::type_info& cppType) {
    if (const lang::Type* type = lang::TypeRegistry::Find(cppType)) return type->FullName();
    return GetCppName(cppType.name());
}

std::string TypeNameHelper::GetCppName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // Copied before the free below, as __cxa_demangle returns malloc'd memory; on failure that
    // pointer is null, which free accepts.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}

}  // namespace host
