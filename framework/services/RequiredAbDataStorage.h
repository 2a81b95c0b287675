#pragma once
// The A/B record classes the application requires, by full class name, without repeats; maintained by the
// designers' tools. Read as the settings asset "RequiredAbDataStorage".

#include <string>
#include <string_view>
#include <vector>

#include "framework/services/AssetSingleton.h"

namespace framework {

class RequiredAbDataStorage : public AssetSingleton<RequiredAbDataStorage> {
  public:
    std::vector<std::string> requiredAbDataClasses;

    /// Lists the class unless it is listed.
    void AddTestData(const lang::Type& type);
    void RemoveTestData(const lang::Type& type);
    /// The class of each listed name, in list order; null for a name no registered class bears.
    std::vector<const lang::Type*> GetAllTestDataTypes() const;
};

/// The field attribute that marks a field as needing A/B data (nothing carries it yet).
struct RequiredAbData {
    static constexpr std::string_view Key = "RequiredAbData";
};

void DescribeType(lang::TypeBuilder<RequiredAbDataStorage>& t);

}  // namespace framework
