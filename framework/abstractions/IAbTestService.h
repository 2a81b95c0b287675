#pragma once
// Remote A/B tests: the records by class, the manifest and the user's group (no implementation in this
// program; Services::AbTestService answers null).

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/abstractions/IAbTestData.h"
#include "framework/abstractions/IAbTestManifestModel.h"
#include "framework/abstractions/IAbTestServiceData.h"

namespace framework {

class IAbTestService {
  public:
    using TestsDataMap = std::map<const lang::Type*, std::shared_ptr<IAbTestData>>;

    virtual ~IAbTestService() = default;
    virtual bool IsReady() const = 0;
    virtual TestsDataMap TestsData() const = 0;
    virtual void SetTestsData(TestsDataMap value) = 0;
    virtual bool ShouldUseTestUrl() const = 0;
    virtual void SetShouldUseTestUrl(bool value) = 0;
    virtual std::shared_ptr<IAbTestManifestModel> RemoteManifestModel() const = 0;
    virtual std::string GetDefaultGroupName() = 0;
    virtual std::string CurrentGroupName() const = 0;
    /// The record of that class, or null.
    virtual std::shared_ptr<IAbTestData> GetTestData(const lang::Type& recordType) = 0;
    template <class T>
    std::shared_ptr<T> GetTestData() {
        return std::dynamic_pointer_cast<T>(GetTestData(lang::TypeOf<T>()));
    }
    virtual std::shared_ptr<IAbTestServiceData> LoadServiceData() = 0;
    /// `groupData` is a JSON object.
    virtual void SetManifest(std::shared_ptr<IAbTestManifestModel> model, std::string groupName,
                             nlohmann::json groupData, std::string eTag) = 0;
    virtual void ResetAbTestData() = 0;
};

void DescribeType(lang::TypeBuilder<IAbTestService>& t);

}  // namespace framework
