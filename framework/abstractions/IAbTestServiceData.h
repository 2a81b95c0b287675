#pragma once
// The A/B service's stored state (no implementation in this program).

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/abstractions/IAbTestManifestInfo.h"

namespace framework {

class IAbTestServiceData {
  public:
    virtual ~IAbTestServiceData() = default;
    virtual std::string ManifestVersion() const = 0;
    virtual void SetManifestVersion(std::string value) = 0;
    /// A JSON object.
    virtual nlohmann::json ManifestData() const = 0;
    virtual void SetManifestData(nlohmann::json value) = 0;
    virtual bool IsModified() const = 0;
    virtual std::shared_ptr<IAbTestManifestInfo> GetManifestInfo() = 0;
    virtual void SetModified() = 0;
};

void DescribeType(lang::TypeBuilder<IAbTestServiceData>& t);

}  // namespace framework
