/*
 * Reads and writes player settings and counters directly in the preference store, so a getter
 * shows whatever was last stored under its key. Getters supply the default for a key that is not
 * there yet. Counter setters pass through SetCounter, which compares before writing; its result
 * matters only to the level number, whose event depends on it.
 */
#include "framework/storage/StatisticsManager.h"

#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/storage/CustomPlayerPrefs.h"

namespace framework {
namespace {

// Writes a counter only when it changes; true when it did.
bool SetCounter(std::string_view key, int32_t defaultValue, int32_t value) {
    // An absent key counts as its default: setting the level to 1 on a fresh store writes nothing
    // and returns false, setting it to 2 writes and returns true. The default passed here must
    // therefore be the one the getter uses.
    if (CustomPlayerPrefs::GetInt(key, defaultValue) == value) return false;
    CustomPlayerPrefs::SetInt(key, value);
    return true;
}

}  // namespace

bool StatisticsManager::IsVibrationEnabled() const {
    return CustomPlayerPrefs::GetBool(SettingsVibrationState, IsVibrationEnabledByDefault);
}
void StatisticsManager::SetIsVibrationEnabled(bool value) {
    CustomPlayerPrefs::SetBool(SettingsVibrationState, value);
}

bool StatisticsManager::IsMusicEnabled() const {
    return CustomPlayerPrefs::GetBool(SettingsMusicState, IsMusicEnabledByDefault);
}
void StatisticsManager::SetIsMusicEnabled(bool value) {
    CustomPlayerPrefs::SetBool(SettingsMusicState, value);
}

bool StatisticsManager::IsSoundEnabled() const {
    return CustomPlayerPrefs::GetBool(SettingsSoundState, IsSoundEnabledByDefault);
}
void StatisticsManager::SetIsSoundEnabled(bool value) {
    CustomPlayerPrefs::SetBool(SettingsSoundState, value);
}

int32_t StatisticsManager::CurrentLevelNumber() const {
    return CustomPlayerPrefs::GetInt(CurrentLevelNumberKey, CurrentLevelNumberByDefault);
}
void StatisticsManager::SetCurrentLevelNumber(int32_t value) {
    // Raised after the write, so a handler that reads CurrentLevelNumber() gets the new value.
    // Setting the same level again raises nothing.
    if (SetCounter(CurrentLevelNumberKey, CurrentLevelNumberByDefault, value))
        onCurrentLevelChanged_.Raise(value);
}

int32_t StatisticsManager::CurrentKeysCount() const {
    return CustomPlayerPrefs::GetInt(CurrentKeysCountKey, CurrentKeysCountByDefault);
}
void StatisticsManager::SetCurrentKeysCount(int32_t value) {
    // The result is dropped: no event tells of a changed key count.
    SetCounter(CurrentKeysCountKey, CurrentKeysCountByDefault, value);
}

int32_t StatisticsManager::CurrentStarsCount() const {
    return CustomPlayerPrefs::GetInt(CurrentStarsCountKey, CurrentStarsCountByDefault);
}
void StatisticsManager::SetCurrentStarsCount(int32_t value) {
    SetCounter(CurrentStarsCountKey, CurrentStarsCountByDefault, value);
}

int32_t StatisticsManager::SoftCurrency() const {
    return CustomPlayerPrefs::GetInt(SoftCurrencyKey, SoftCurrencyDefault);
}
void StatisticsManager::SetSoftCurrency(int32_t value) {
    SetCounter(SoftCurrencyKey, SoftCurrencyDefault, value);
}

std::string StatisticsManager::CountryCode() const {
    return CustomPlayerPrefs::GetString(CountryCodeKey);
}
void StatisticsManager::SetCountryCode(const std::string& value) {
    CustomPlayerPrefs::SetString(CountryCodeKey, value);
}

bool StatisticsManager::IsLocatedInChina() const {
    // Reads the store on each call, so a new country code counts from the next call on.
    return CountryCode() == ChinaCountryCode;
}

void DescribeType(lang::TypeBuilder<StatisticsManager>& t) {
    t.Named("Modules.General.StatisticsManager")
        .Interface<IStatisticsManager>()
        .Attribute(InitQueueServiceAttribute::Key,
                   InitQueueServiceAttribute(-10, lang::TypeOf<IStatisticsManager>()));
}

}  // namespace framework
