#pragma once
// Sets the TZ variable for a test and puts the previous value back.

#include <cstdlib>
#include <ctime>
#include <string>

#include <unistd.h>

class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const std::string& zone) {
        if (const char* old = std::getenv("TZ")) {
            hadOld_ = true;
            old_ = old;
        }
        installed_ = zone == "UTC" || access(("/usr/share/zoneinfo/" + zone).c_str(), R_OK) == 0;
        setenv("TZ", zone.c_str(), 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (hadOld_) {
            setenv("TZ", old_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    /// False when the zone's data is missing (the C library would fall back to UTC silently).
    bool Installed() const { return installed_; }

  private:
    bool hadOld_ = false;
    std::string old_;
    bool installed_ = false;
};
