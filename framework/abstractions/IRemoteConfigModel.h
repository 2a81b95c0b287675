#pragma once
// A remote configuration: its version and data (no implementation in this program).

#include <string>

#include <nlohmann/json.hpp>

#include "platform/lang/Type.h"

namespace framework {

class IRemoteConfigModel {
  public:
    virtual ~IRemoteConfigModel() = default;
    virtual std::string Version() const = 0;
    virtual void SetVersion(std::string value) = 0;
    /// A JSON object.
    virtual nlohmann::json Data() const = 0;
    virtual void SetData(nlohmann::json value) = 0;
};

void DescribeType(lang::TypeBuilder<IRemoteConfigModel>& t);

}  // namespace framework
