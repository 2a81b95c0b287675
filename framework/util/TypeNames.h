#pragma once
// Readable C++ names for messages about classes the type registry does not know.

#include <string>
#include <typeinfo>

namespace framework {

/// "game::Shooter" for a mangled symbol or type name; the input itself when it cannot be demangled.
std::string DemangledName(const char* mangled);
inline std::string DemangledName(const std::type_info& type) {
    return DemangledName(type.name());
}

}  // namespace framework
