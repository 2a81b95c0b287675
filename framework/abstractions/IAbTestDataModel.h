#pragma once
// One A/B test of a manifest: its share of users and its groups' data (no implementation in this program).

#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/lang/Type.h"

namespace framework {

class IAbTestDataModel {
  public:
    virtual ~IAbTestDataModel() = default;
    virtual int32_t Percent() const = 0;
    virtual void SetPercent(int32_t value) = 0;
    /// A JSON object.
    virtual nlohmann::json Data() const = 0;
    virtual void SetData(nlohmann::json value) = 0;
    /// A group picked at random: its name and data.
    virtual std::pair<std::string, nlohmann::json> GetRandomTestData() = 0;
};

void DescribeType(lang::TypeBuilder<IAbTestDataModel>& t);

}  // namespace framework
