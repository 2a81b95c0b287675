#pragma once
// Which A/B group the user is in, and the manifest's entity tag (no implementation in this program).

#include <string>

#include "platform/lang/Type.h"

namespace framework {

class IAbTestManifestInfo {
  public:
    virtual ~IAbTestManifestInfo() = default;
    virtual std::string AbTestGroupName() const = 0;
    virtual void SetAbTestGroupName(std::string value) = 0;
    virtual std::string ETag() const = 0;
    virtual void SetETag(std::string value) = 0;
};

void DescribeType(lang::TypeBuilder<IAbTestManifestInfo>& t);

}  // namespace framework
