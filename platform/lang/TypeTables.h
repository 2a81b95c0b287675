#pragma once
// Private to platform_lang: the registry's tables, shared by Type.cpp and TypeRegistry.cpp.

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/lang/Type.h"

namespace lang::detail {

struct TypeTables {
    /// Guards everything below and serialises registrations; re-entrant because declarations register the
    /// types they name while their own registration runs.
    std::recursive_mutex mutex;
    std::atomic<size_t> nextIndex{0};
    int depth = 0;             ///< nesting of registrations on the thread holding the mutex
    std::vector<Type*> round;  ///< types described since the outermost registration began
    std::map<std::string, const Type*, std::less<>> byFullName;
    std::map<std::string, std::vector<const Type*>, std::less<>> byShortName;
    std::unordered_map<std::type_index, const Type*> byCppType;
    std::map<std::pair<const Type*, int>, const Type*> arrays;

    /// The one set of tables; never destroyed, so types stay valid while static objects are torn down.
    static TypeTables& Get();
};

/// Made in Type.cpp, where descriptors are written.
const Type& MakeArrayType(TypeTables& tables, const Type& element, int rank);

}  // namespace lang::detail
