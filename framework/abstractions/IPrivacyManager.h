#pragma once
// The privacy contract: personal-data deletion and the terms and privacy links.

#include <functional>
#include <string>

#include "platform/lang/Type.h"

namespace framework {

class IPrivacyManager {
  public:
    /// Receives whether a link was found, and the link.
    using LinkCallback = std::function<void(bool success, const std::string& link)>;

    virtual ~IPrivacyManager() = default;
    virtual bool IsPrivacyButtonAvailable() const = 0;
    virtual bool WasPersonalDataDeleted() const = 0;
    virtual void SetWasPersonalDataDeleted(bool value) = 0;
    virtual void GetTermsAndPolicyURI(LinkCallback callback) = 0;
    virtual void GetPrivacyURI(LinkCallback callback) = 0;
    virtual void GetTermsURI(LinkCallback callback) = 0;
};

void DescribeType(lang::TypeBuilder<IPrivacyManager>& t);

}  // namespace framework
