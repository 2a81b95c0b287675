#pragma once
// "java.util.Locale" as this desktop's device has it: the static getDefault() gives a Locale object whose
// getLanguage() and getCountry() are the machine's locale, read from LC_ALL, LC_MESSAGES or LANG (the
// first that is set), "de_DE.UTF-8" giving "de" and "DE". The C and POSIX locales read as "en" with no
// country. As Java does, getLanguage() gives the old codes of three languages: "iw" for Hebrew, "ji" for
// Yiddish and "in" for Indonesian.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace android {

class JavaObject;
class JavaRuntime;

class Locale {
  public:
    static constexpr std::string_view ClassName = "java.util.Locale";

    struct Tag {
        std::string language;  ///< lower case, "en"
        std::string country;   ///< upper case, "US"; empty when the locale names none
        friend bool operator==(const Tag&, const Tag&) = default;
    };

    /// Defines the Java class in `runtime`, which must outlive this object; the default is the machine's.
    explicit Locale(JavaRuntime& runtime);
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

    /// "ll_CC.codeset@modifier" (any part after the language may be missing) -> (ll, CC).
    static Tag FromPosixName(std::string_view name);
    /// A new java.util.Locale object of `tag`, for the device's other classes to hand out.
    static std::shared_ptr<JavaObject> NewObject(Tag tag);
    /// The machine's locale from the environment.
    static Tag MachineDefault();

    Tag Default() const;
    void SetDefault(Tag tag);

  private:
    mutable std::mutex mutex_;
    Tag default_;
};

}  // namespace android
