#pragma once
// Switches the process locale (C and C++) for a test and puts the previous one back, and a test
// fixture that runs its body under each locale it is instantiated with.

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <memory>
#include <stdexcept>
#include <string>

class ProcessLocale {
  public:
    explicit ProcessLocale(const char* name) : savedGlobal_(std::locale()) {
        if (const char* current = std::setlocale(LC_ALL, nullptr)) savedName_ = current;
        if (std::setlocale(LC_ALL, name) == nullptr) return;
        try {
            std::locale::global(std::locale(name));
            ok_ = true;
        } catch (const std::runtime_error&) {
            std::setlocale(LC_ALL, savedName_.c_str());
        }
    }
    ~ProcessLocale() {
        std::locale::global(savedGlobal_);
        std::setlocale(LC_ALL, savedName_.c_str());
    }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

    /// False when the locale is not installed; nothing was changed then.
    bool Ok() const { return ok_; }

  private:
    std::locale savedGlobal_;
    std::string savedName_ = "C";
    bool ok_ = false;
};

/// Parameter: a locale name. Any locale other than "C" must write a decimal comma, so a text
/// that follows the process locale shows up as a failure.
class UnderProcessLocale : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        locale_ = std::make_unique<ProcessLocale>(GetParam());
        if (!locale_->Ok()) {
            GTEST_SKIP() << "locale " << GetParam()
                         << " is not installed (tools/deps.sh generates de_DE.UTF-8)";
        }
        if (std::strcmp(GetParam(), "C") != 0) {
            ASSERT_STREQ(std::localeconv()->decimal_point, ",")
                << "the test locale must write a decimal comma";
        }
    }
    void TearDown() override { locale_.reset(); }

  private:
    std::unique_ptr<ProcessLocale> locale_;
};

#define LANG_TEST_UNDER_LOCALES(Suite) \
    INSTANTIATE_TEST_SUITE_P(Locales, Suite, ::testing::Values("C", "de_DE.UTF-8"))
