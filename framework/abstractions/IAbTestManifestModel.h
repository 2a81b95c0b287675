#pragma once
// A remote A/B manifest: the test and the remote configuration (no implementation in this program).

#include <memory>

#include "framework/abstractions/IAbTestDataModel.h"
#include "framework/abstractions/IRemoteConfigModel.h"

namespace framework {

class IAbTestManifestModel {
  public:
    virtual ~IAbTestManifestModel() = default;
    virtual std::shared_ptr<IAbTestDataModel> AbTest() const = 0;
    virtual void SetAbTest(std::shared_ptr<IAbTestDataModel> value) = 0;
    virtual std::shared_ptr<IRemoteConfigModel> RemoteConfig() const = 0;
    virtual void SetRemoteConfig(std::shared_ptr<IRemoteConfigModel> value) = 0;
};

void DescribeType(lang::TypeBuilder<IAbTestManifestModel>& t);

}  // namespace framework
