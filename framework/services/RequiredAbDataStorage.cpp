/*
 * Keeps A/B record classes as text and turns them back into types on request. Adding and removing
 * compare full names, and the registry is consulted only when the types are asked for.
 */
#include "framework/services/RequiredAbDataStorage.h"

#include <algorithm>

#include "platform/lang/TypeRegistry.h"

namespace framework {

void DescribeType(lang::TypeBuilder<RequiredAbDataStorage>& t) {
    // The quoted name is the key under which the field is matched, so it must agree with the
    // stored asset.
    t.Named("Modules.General.RequiredAbDataStorage")
        .Field("requiredAbDataClasses", &RequiredAbDataStorage::requiredAbDataClasses);
}

void RequiredAbDataStorage::AddTestData(const lang::Type& type) {
    if (std::find(requiredAbDataClasses.begin(), requiredAbDataClasses.end(), type.FullName()) ==
        requiredAbDataClasses.end())
        requiredAbDataClasses.push_back(type.FullName());
}

void RequiredAbDataStorage::RemoveTestData(const lang::Type& type) {
    // Erases every equal entry, and does nothing when the name is not listed.
    std::erase(requiredAbDataClasses, type.FullName());
}

std::vector<const lang::Type*> RequiredAbDataStorage::GetAllTestDataTypes() const {
    std::vector<const lang::Type*> types;
    // Nulls are kept, so positions match the names: with the second of three names unregistered,
    // the result is type, null, type.
    for (const std::string& name : requiredAbDataClasses) types.push_back(lang::TypeRegistry::Find(name));
    return types;
}

}  // namespace framework
