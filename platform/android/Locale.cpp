/*
 * Turns the environment's POSIX locale name into a language and country pair and serves it to Java
 * callers. The constructor reads the machine's locale once and registers the Java methods. Each
 * getDefault call wraps the current default in a new LocaleObject, and the two getters read the
 * tag back from that object. The default is guarded by a mutex, so SetDefault may run while
 * another thread asks for it.
 */
#include "platform/android/Locale.h"

#include <cctype>
#include <cstdlib>

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaObject.h"
#include "platform/android/JavaRuntime.h"
#include "platform/lang/Exceptions.h"

namespace android {

namespace {

// One Locale instance handed to native code; a snapshot of the default when it was asked for.
class LocaleObject final : public JavaObject {
  public:
    explicit LocaleObject(Locale::Tag tag)
        : JavaObject(std::string(Locale::ClassName)), tag(std::move(tag)) {}
    // Constant, so a later SetDefault does not alter objects already handed out.
    const Locale::Tag tag;
};

// Recovers the tag behind a Java object. An object of another C++ type, even one with the same
// Java class name, throws instead of being misread.
const Locale::Tag& TagOf(JavaObject& self) {
    auto* locale = dynamic_cast<LocaleObject*>(&self);
    if (!locale)
        throw lang::InvalidCastException(
            "This java.util.Locale object was not made by the runtime's Locale class.");
    return locale->tag;
}

// Java's getLanguage keeps the withdrawn codes of these languages.
std::string JavaLanguageCode(const std::string& language) {
    // Translated only on the way out to Java; the stored tag keeps the modern code, so Default()
    // still says "he" where getLanguage says "iw".
    if (language == "he") return "iw";
    if (language == "yi") return "ji";
    if (language == "id") return "in";
    return language;
}

}  // namespace

Locale::Locale(JavaRuntime& runtime) : default_(MachineDefault()) {
    JavaClassDefinition& cls = runtime.DefineClass(std::string(ClassName));
    // The lambda captures `this`, so the Locale must still exist whenever Java code calls
    // getDefault.
    cls.DefineStatic("getDefault", "()Ljava/util/Locale;",
                     [this](const JavaArgs&) { return JavaValue(NewObject(Default())); });
    cls.DefineMethod("getLanguage", "()Ljava/lang/String;", [](JavaObject& self, const JavaArgs&) {
        return JavaValue(JavaLanguageCode(TagOf(self).language));
    });
    cls.DefineMethod("getCountry", "()Ljava/lang/String;",
                     [](JavaObject& self, const JavaArgs&) { return JavaValue(TagOf(self).country); });
}

std::shared_ptr<JavaObject> Locale::NewObject(Tag tag) {
    return std::make_shared<LocaleObject>(std::move(tag));
}

Locale::Tag Locale::FromPosixName(std::string_view name) {
    // Codeset and modifier go first, so "C.UTF-8" is recognised as the C locale below.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {"en", ""};
    // With no underscore this is npos: the whole name becomes the language and the country stays
    // empty. "PT_br" gives "pt" and "BR".
    const size_t underscore = name.find('_');
    Tag tag;
    // tolower and toupper are undefined for negative values other than EOF, hence the unsigned
    // cast.
    for (char c : name.substr(0, underscore))
        tag.language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (underscore != std::string_view::npos)
        for (char c : name.substr(underscore + 1))
            tag.country += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return tag;
}

Locale::Tag Locale::MachineDefault() {
    // The order is the POSIX precedence, LC_ALL overriding the others. A variable set to an empty
    // text counts as unset and the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return FromPosixName(value);
    }
    return FromPosixName("");
}

Locale::Tag Locale::Default() const {
    // Returns a copy made under the lock, so the caller's strings cannot change during a
    // SetDefault.
    std::lock_guard lock(mutex_);
    return default_;
}

void Locale::SetDefault(Tag tag) {
    std::lock_guard lock(mutex_);
    default_ = std::move(tag);
}

}  // namespace android
