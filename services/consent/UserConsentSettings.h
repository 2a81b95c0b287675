#pragma once
// The consent window's settings ("UserConsentSettings", a resource): the links to the terms of use and the
// privacy policy, the company's name and logo, and the template of the pop-up.

#include <memory>
#include <string>

#include "platform/engine/render/Sprite.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/engine/resources/Template.h"

namespace services {

class UserConsentSettings : public engine::ScriptableObject {
  public:
    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    std::shared_ptr<engine::Sprite> companyLogo;
    std::shared_ptr<engine::Template> popupTemplate;

    const std::string& TermsLink() const { return termsLink; }
    const std::string& PrivacyLink() const { return privacyLink; }
    const std::string& CompanyName() const { return companyName; }
    const std::shared_ptr<engine::Sprite>& CompanyLogo() const { return companyLogo; }
    const std::shared_ptr<engine::Template>& PopupTemplate() const { return popupTemplate; }
};

void DescribeType(lang::TypeBuilder<UserConsentSettings>& t);

}  // namespace services
