#include "framework/util/TypeNames.h"

#include <cstdlib>
#include <cxxabi.h>

namespace framework {

std::string DemangledName(const char* mangled) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string text = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return text;
}

}  // namespace framework
