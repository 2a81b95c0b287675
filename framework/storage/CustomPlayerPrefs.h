#pragma once
// Typed access to the device's preference store (engine::PlayerPrefs), fixing how each value type is kept
// there. These stored forms are the on-device format; data written by one version must read in the next:
//
//   bool       integer 1 or 0 (reads true only for 1)
//   int, float the store's own integer and float
//   double     text, "G17" (0.1 is "0.10000000000000001")
//   date-time  text, the decimal 64-bit binary form (kind in the top two bits, ticks below; a local time
//              stores the ticks of its UTC instant), so the minimum date is "0"
//   text       the store's text
//   object     text, compact JSON of the outside library (framework/json/PlatformJson.h); empty for none
//
// Number text is written and read in the invariant culture whatever the process locale, so a comma-decimal
// locale never turns "0.5" into 5. Every setter can save the store at once; deleting keys always does.
// The store serialises access itself, so any thread may call.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/json/Json.h"
#include "framework/json/PlatformJson.h"
#include "platform/lang/DateTime.h"

namespace framework {

class CustomPlayerPrefs {
  public:
    static constexpr const char* DOUBLE_FORMAT_SPECIFIER = "G17";
    static constexpr int32_t DEFAULT_INT_VALUE = 0;
    static constexpr int32_t BOOL_TRUE_INT_VALUE = 1;
    static constexpr int32_t BOOL_FALSE_INT_VALUE = 0;
    static constexpr float DEFAULT_FLOAT_VALUE = 0.0f;
    static constexpr double DEFAULT_DOUBLE_VALUE = 0.0;
    static constexpr const char* DEFAULT_STRING = "";
    static constexpr lang::DateTime DEFAULT_DATE_TIME = lang::DateTime::MinValue();

    static void SetBool(std::string_view key, bool value, bool isSaveImmediately = false);
    /// True only when the stored integer is 1 (absent: 0).
    static bool GetBool(std::string_view key);
    /// An absent key reads as `defaultValue`.
    static bool GetBool(std::string_view key, bool defaultValue);

    static void SetInt(std::string_view key, int32_t value, bool isSaveImmediately = false);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = DEFAULT_INT_VALUE);

    static void SetFloat(std::string_view key, float value, bool isSaveImmediately = false);
    static float GetFloat(std::string_view key, float defaultValue = DEFAULT_FLOAT_VALUE);

    static void SetDouble(std::string_view key, double value, bool isSaveImmediately = false);
    /// Absent, empty or text that is not a number gives `defaultValue` (white space, sign, exponent and ','
    /// group separators are accepted).
    static double GetDouble(std::string_view key, double defaultValue = DEFAULT_DOUBLE_VALUE);

    static void SetDateTime(std::string_view key, lang::DateTime value, bool isSaveImmediately = false);
    /// Absent or empty gives `defaultValue`; text that is not a 64-bit integer throws lang::FormatException
    /// (lang::OverflowException beyond 64 bits), a decoded date outside the valid range
    /// lang::ArgumentException. A local time reads back as the local time of the same instant in the current
    /// time zone.
    static lang::DateTime GetDateTime(std::string_view key, lang::DateTime defaultValue = DEFAULT_DATE_TIME);

    static void SetString(std::string_view key, std::string_view value, bool isSaveImmediately = false);
    static std::string GetString(std::string_view key, std::string_view defaultValue = DEFAULT_STRING);

    /// Stores the object's JSON; a null one (empty std::optional, std::shared_ptr or lang::ObjectPtr) as
    /// empty text.
    template <class T>
    static void SetObjectValue(std::string_view key, const T& value, bool saveImmediately = false);
    /// Absent or empty text gives `defaultValue`. Otherwise the text is read by the outside JSON library;
    /// when that fails for any reason, by the framework's own reader (framework/json/Json.h), whose result or
    /// error is returned.
    template <class T>
    static T GetObjectValue(std::string_view key, T defaultValue = T{});

    static bool HasKey(std::string_view key);
    /// Removes the key and saves the store at once.
    static void DeleteKey(std::string_view key);
    /// Removes every key and saves the store at once.
    static void DeleteAll();
    /// Saves the store: every value so far becomes durable.
    static void Save();

  private:
    static void SetStoredText(std::string_view key, std::string_view text, bool save);
    static std::string StoredText(std::string_view key);
};

template <class T>
void CustomPlayerPrefs::SetObjectValue(std::string_view key, const T& value, bool saveImmediately) {
    const bool isNull = IsNullable(lang::TypeOf<T>()) && !SlotValue(lang::TypeOf<T>(), &value);
    SetStoredText(key, isNull ? std::string() : PlatformJson::Serialize(value), saveImmediately);
}

template <class T>
T CustomPlayerPrefs::GetObjectValue(std::string_view key, T defaultValue) {
    const std::string text = StoredText(key);
    if (text.empty()) return defaultValue;
    try {
        return PlatformJson::Deserialize<T>(text);
    } catch (const std::exception&) {
        return Tarnel::Json::Deserialize<T>(text);
    }
}

}  // namespace framework
