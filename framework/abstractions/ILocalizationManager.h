#pragma once
// A localisation service by locale (no implementation in this program).

#include <string>
#include <vector>

#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace framework {

class ILocalizationManager {
  public:
    virtual ~ILocalizationManager() = default;
    /// Argument: the new locale.
    virtual lang::Event<std::string>& OnLocaleChanged() = 0;
    virtual std::string CurrentLocale() const = 0;
    virtual std::string DeviceLocale() const = 0;
    virtual bool HasLocale(const std::string& locale) const = 0;
    virtual bool TrySetLocale(const std::string& locale, bool isForce = false) = 0;
    virtual std::vector<std::string> GetAllLocales() const = 0;
    virtual std::string GetLocalizedText(const std::string& key) const = 0;
};

void DescribeType(lang::TypeBuilder<ILocalizationManager>& t);

}  // namespace framework
