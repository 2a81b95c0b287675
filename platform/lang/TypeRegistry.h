#pragma once
// Finding registered types by name: the start-up queue's class names, settings assets by type name, "__type"
// tags, Java class names. Only types already registered answer (see platform/lang/Type.h: registration on
// first use), so a library whose types are looked up by name calls Register<...>() for them at start-up.
// Safe from any thread.

#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/lang/Type.h"

namespace lang {

class TypeRegistry {
  public:
    /// Registers the types now, so name lookups find them.
    template <class... Ts>
    static void Register() {
        (TypeOf<Ts>(), ...);
    }

    /// The registered type of that full name ("Game.Foo", "Game.Outer+Inner", an open generic
    /// "System.Collections.Generic.List`1"), or nullptr. Closed generics and handles are not named here.
    static const Type* Find(std::string_view fullName);
    /// The one registered type of that short name, or nullptr when there is none or there are several.
    static const Type* FindByShortName(std::string_view name);
    /// Every registered type of that short name, in registration order.
    static std::vector<const Type*> FindAllByShortName(std::string_view name);
    /// The registered type of a C++ type, or nullptr.
    static const Type* Find(const std::type_info& cppType);
    /// The array type of `element` with `rank` dimensions (1 or more), made once and kept; it serves names
    /// only ("int[,]"), nothing constructs it.
    static const Type& ArrayType(const Type& element, int rank = 1);
};

}  // namespace lang
