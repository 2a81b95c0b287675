#pragma once
// The framework's settings switches and progress counters, kept in the preference store
// (framework/storage/StatisticsManager.h); the locator names it.

#include <cstdint>
#include <string>

#include "platform/lang/Event.h"
#include "platform/lang/Type.h"

namespace framework {

class IStatisticsManager {
  public:
    virtual ~IStatisticsManager() = default;

    /// Raised with the new level number when it changes. Handlers may be added and removed from any thread.
    virtual lang::Event<int32_t>& OnCurrentLevelChanged() = 0;
    virtual bool IsVibrationEnabled() const = 0;
    virtual void SetIsVibrationEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    virtual int32_t CurrentLevelNumber() const = 0;
    virtual void SetCurrentLevelNumber(int32_t value) = 0;
    virtual int32_t CurrentKeysCount() const = 0;
    virtual void SetCurrentKeysCount(int32_t value) = 0;
    virtual int32_t CurrentStarsCount() const = 0;
    virtual void SetCurrentStarsCount(int32_t value) = 0;
    virtual int32_t SoftCurrency() const = 0;
    virtual void SetSoftCurrency(int32_t value) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void SetCountryCode(const std::string& value) = 0;
    virtual bool IsLocatedInChina() const = 0;
};

void DescribeType(lang::TypeBuilder<IStatisticsManager>& t);

}  // namespace framework
