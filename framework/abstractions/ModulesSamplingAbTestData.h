#pragma once
// Sampling per analytics back-end, keyed by the back-end's full class name. A new record samples the
// attribution back-end with the default record and lets every Firebase event through.

#include <map>
#include <string>

#include "framework/abstractions/SamplingAbTestData.h"

namespace framework {

class ModulesSamplingAbTestData : public IAbTestData {
  public:
    using PerModule = std::map<std::string, SamplingAbTestData>;

    ModulesSamplingAbTestData();

    virtual bool IsSamplingMigrationAllowed() const { return isSamplingMigrationAllowed_; }
    virtual void SetIsSamplingMigrationAllowed(bool value) { isSamplingMigrationAllowed_ = value; }
    virtual const PerModule& SamplingTestDataPerModule() const { return perModule_; }
    virtual void SetSamplingTestDataPerModule(PerModule value) { perModule_ = std::move(value); }

    static constexpr const char* AppsFlyerModule = "Modules.AppsFlyer.AppsFlyerAnalyticsServiceImplementor";
    static constexpr const char* FirebaseModule = "Modules.Firebase.FirebaseAnalyticsServiceImplementor";

  private:
    bool isSamplingMigrationAllowed_ = false;
    PerModule perModule_;
};

void DescribeType(lang::TypeBuilder<ModulesSamplingAbTestData>& t);

}  // namespace framework
