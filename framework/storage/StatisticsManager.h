#pragma once
// The settings switches and progress counters over CustomPlayerPrefs: no state of its own, every read and
// write goes to the store (writes without saving at once). The switches and the country code are written on
// every set; the counters only when the value differs from the stored one, and a changed level number
// raises OnCurrentLevelChanged. Properties are for the main thread.

#include <string_view>

#include "framework/abstractions/IStatisticsManager.h"

namespace framework {

class StatisticsManager : public IStatisticsManager {
  public:
    static constexpr bool IsVibrationEnabledByDefault = true;
    static constexpr bool IsMusicEnabledByDefault = true;
    static constexpr bool IsSoundEnabledByDefault = true;
    static constexpr int32_t CurrentLevelNumberByDefault = 1;
    static constexpr int32_t CurrentKeysCountByDefault = 0;
    static constexpr int32_t CurrentStarsCountByDefault = 0;
    static constexpr int32_t SoftCurrencyDefault = 0;
    static constexpr std::string_view SettingsVibrationState = "settings_vibration_state";
    static constexpr std::string_view SettingsMusicState = "settings_music_state";
    static constexpr std::string_view SettingsSoundState = "settings_sound_state";
    static constexpr std::string_view CurrentLevelNumberKey = "current_level_number";
    static constexpr std::string_view CurrentKeysCountKey = "current_keys_count";
    static constexpr std::string_view CurrentStarsCountKey = "current_stars_count";
    static constexpr std::string_view SoftCurrencyKey = "soft_currency";
    static constexpr std::string_view CountryCodeKey = "country_code";
    /// Compared exactly: "CH" and "cn" are not it.
    static constexpr std::string_view ChinaCountryCode = "ch";

    lang::Event<int32_t>& OnCurrentLevelChanged() override { return onCurrentLevelChanged_; }
    bool IsVibrationEnabled() const override;
    void SetIsVibrationEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool value) override;
    int32_t CurrentLevelNumber() const override;
    void SetCurrentLevelNumber(int32_t value) override;
    int32_t CurrentKeysCount() const override;
    void SetCurrentKeysCount(int32_t value) override;
    int32_t CurrentStarsCount() const override;
    void SetCurrentStarsCount(int32_t value) override;
    int32_t SoftCurrency() const override;
    void SetSoftCurrency(int32_t value) override;
    std::string CountryCode() const override;
    void SetCountryCode(const std::string& value) override;
    bool IsLocatedInChina() const override;

  private:
    lang::Event<int32_t> onCurrentLevelChanged_;
};

void DescribeType(lang::TypeBuilder<StatisticsManager>& t);

}  // namespace framework
