// libFuzzer target for the typed preference decoders: any bytes as the text a key holds in the preference
// store, read back as a double, a date-time and objects of several record types. The store must give the
// bytes back unchanged; a double or a UTC or unspecified date that reads must write and read again to the
// same value. Documented errors (lang exceptions) are fine; a crash, a sanitizer report or any other
// exception is a finding.

#include <stdlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/storage/CustomPlayerPrefs.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"

namespace fuzzprefs {

using framework::CustomPlayerPrefs;

struct Inner {
    int32_t count = 0;
    std::optional<double> ratio;
    std::shared_ptr<Inner> next;
};

struct Saved {
    bool flag = false;
    int64_t coins = 0;
    float speed = 0.0f;
    std::string name;
    std::vector<int32_t> levels;
    std::map<std::string, int32_t> byName;
    lang::DateTime when;
    Inner inner;
    std::vector<Inner> inners;
};

void DescribeType(lang::TypeBuilder<Inner>& t);
void DescribeType(lang::TypeBuilder<Saved>& t);

void DescribeType(lang::TypeBuilder<Inner>& t) {
    t.Named("FuzzPrefs.Inner")
        .Field("count", &Inner::count)
        .Field("ratio", &Inner::ratio)
        .Field("next", &Inner::next);
}
void DescribeType(lang::TypeBuilder<Saved>& t) {
    t.Named("FuzzPrefs.Saved")
        .Field("flag", &Saved::flag)
        .Field("coins", &Saved::coins)
        .Field("speed", &Saved::speed)
        .Field("name", &Saved::name)
        .Field("levels", &Saved::levels)
        .Field("byName", &Saved::byName)
        .Field("when", &Saved::when)
        .Field("inner", &Saved::inner)
        .Field("inners", &Saved::inners);
}

[[noreturn]] void Finding(const std::string& what, std::string_view text) {
    std::fprintf(stderr, "%s\n  stored: %.*s\n", what.c_str(),
                 static_cast<int>(std::min<size_t>(text.size(), 300)), text.data());
    std::abort();
}

// The store lives in a directory of its own, removed when the process ends.
struct Store {
    Store() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-prefs-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        engine::PlayerPrefs::Open(dir);
    }
    ~Store() {
        engine::PlayerPrefs::Close();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path dir;
};

template <class T>
void ReadObject() {
    try {
        CustomPlayerPrefs::GetObjectValue<T>("fuzz");
    } catch (const lang::Exception&) {
    }
}

void Check(std::string_view text) {
    static Store store;
    CustomPlayerPrefs::SetString("fuzz", text);
    if (CustomPlayerPrefs::GetString("fuzz") != text) Finding("the store changed the text", text);

    const double missing = -12345.5;
    const double d = CustomPlayerPrefs::GetDouble("fuzz", missing);
    if (std::memcmp(&d, &missing, sizeof d) != 0) {
        CustomPlayerPrefs::SetDouble("again", d);
        const double again = CustomPlayerPrefs::GetDouble("again", missing);
        if (!(again == d || (std::isnan(again) && std::isnan(d))))
            Finding("a double does not read back as written", text);
    }

    try {
        const lang::DateTime when = CustomPlayerPrefs::GetDateTime("fuzz");
        if (when.Kind() != lang::DateTimeKind::Local) {
            CustomPlayerPrefs::SetDateTime("again", when);
            const lang::DateTime again = CustomPlayerPrefs::GetDateTime("again");
            if (again.Ticks() != when.Ticks() || again.Kind() != when.Kind())
                Finding("a date does not read back as written", text);
        }
    } catch (const lang::Exception&) {
    }

    ReadObject<Saved>();
    ReadObject<std::vector<Saved>>();
    ReadObject<std::map<std::string, std::optional<std::string>>>();
    ReadObject<std::shared_ptr<Inner>>();
    ReadObject<std::vector<std::vector<double>>>();
}

}  // namespace fuzzprefs

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzprefs::Check(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
