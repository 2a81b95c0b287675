#include "host/TypeNameHelper.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/lang/TypeRegistry.h"

namespace host {

std::string TypeNameHelper::GetFullName(const std::type_info& cppType) {
    if (const lang::Type* type = lang::TypeRegistry::Find(cppType)) return type->FullName();
    int status = 0;
    char* demangled = abi::__cxa_demangle(cppType.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : cppType.name();
    std::free(demangled);
    return name;
}

}  // namespace host
