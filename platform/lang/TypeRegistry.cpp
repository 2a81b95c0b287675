/*
 * Answers lookups by name from the shared type tables, holding their mutex for the whole search,
 * and hands lookups by C++ type and the making of array types to the detail helpers.
 */
#include "platform/lang/TypeRegistry.h"

#include "platform/lang/TypeTables.h"

namespace lang {

const Type* TypeRegistry::Find(std::string_view fullName) {
    auto& tables = detail::TypeTables::Get();
    std::lock_guard lock(tables.mutex);
    auto it = tables.byFullName.find(fullName);
    return it == tables.byFullName.end() ? nullptr : it->second;
}

const Type* TypeRegistry::FindByShortName(std::string_view name) {
    auto& tables = detail::TypeTables::Get();
    std::lock_guard lock(tables.mutex);
    auto it = tables.byShortName.find(name);
    // The end test must come first, since the size check reads through the iterator.
    return it == tables.byShortName.end() || it->second.size() != 1 ? nullptr : it->second.front();
}

std::vector<const Type*> TypeRegistry::FindAllByShortName(std::string_view name) {
    auto& tables = detail::TypeTables::Get();
    std::lock_guard lock(tables.mutex);
    auto it = tables.byShortName.find(name);
    // The vector is copied while the lock is still held, so a later registration cannot change it
    // under the caller.
    return it == tables.byShortName.end() ? std::vector<const Type*>() : it->second;
}

const Type* TypeRegistry::Find(const std::type_info& cppType) {
    return detail::FindByCppType(cppType);
}

const Type& TypeRegistry::ArrayType(const Type& element, int rank) {
    return detail::MakeArrayType(detail::TypeTables::Get(), element, rank);
}

}  // namespace lang
