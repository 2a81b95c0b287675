#pragma once
// The display names every container message uses: namespace-qualified, generic arguments in angle
// brackets, built-in types by keyword, nested types after '+'. The rules live with the type registry.

#include <string>
#include <typeinfo>

#include "platform/lang/Type.h"

namespace host {

class TypeNameHelper {
  public:
    static const std::string& GetTypeDisplayName(const lang::Type& type) { return type.DisplayName(); }
    /// The registered full name of a C++ class ("Modules.Brakken.Storage.StorageServicePlugin"), or its
    /// demangled C++ name when it is not registered; for messages about objects known only by their class.
    static std::string GetFullName(const std::type_info& cppType);
    /// The same for the dynamic class of `object`.
    template <class T>
    static std::string GetFullNameOf(const T& object) {
        return GetFullName(typeid(object));
    }
    /// The demangled C++ name of a mangled type or function symbol ("game::Shooter"); the input itself when
    /// it cannot be demangled.
    static std::string GetCppName(const char* mangled);
};

}  // namespace host
