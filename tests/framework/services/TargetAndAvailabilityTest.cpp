/*
 * Covers the remote availability check that lets start-up go on or stops it, the choice of
 * settings by store target, and the list of A/B record classes kept by name. The availability
 * check reads the A/B record from the container it is given, but reaches the pop-up service
 * through the static Services. It answers through one of two callbacks, completion or error, and
 * the tests count both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/abstractions/IAbTestService.h"
#include "framework/abstractions/RemoteAvailabilityAbTestData.h"
#include "framework/abstractions/SamplingAbTestData.h"
#include "framework/services/RemoteAvailabilityService.h"
#include "framework/services/RequiredAbDataStorage.h"
#include "framework/services/Services.h"
#include "framework/services/TargetSettings.h"
#include "host/ServiceContainer.h"
#include "host/ServiceDescriptorExtensions.h"
#include "platform/lang/Log.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/services/RecordingPopups.h"

namespace availabilitytest {

using framework::IAbTestData;

/// An A/B service holding one availability record, or none.
class FakeAbTests final : public framework::IAbTestService {
  public:
    // Null stands for a service that has no availability record.
    std::shared_ptr<framework::RemoteAvailabilityAbTestData> record;

    bool IsReady() const override { return true; }
    TestsDataMap TestsData() const override { return {}; }
    void SetTestsData(TestsDataMap) override {}
    bool ShouldUseTestUrl() const override { return false; }
    void SetShouldUseTestUrl(bool) override {}
    std::shared_ptr<framework::IAbTestManifestModel> RemoteManifestModel() const override { return nullptr; }
    std::string GetDefaultGroupName() override { return {}; }
    std::string CurrentGroupName() const override { return {}; }
    std::shared_ptr<IAbTestData> GetTestData(const lang::Type& type) override {
        // Answers for the availability record's type only; any other type gets null even when a
        // record is set.
        return type == lang::TypeOf<framework::RemoteAvailabilityAbTestData>() ? record : nullptr;
    }
    std::shared_ptr<framework::IAbTestServiceData> LoadServiceData() override { return nullptr; }
    void SetManifest(std::shared_ptr<framework::IAbTestManifestModel>, std::string, nlohmann::json,
                     std::string) override {}
    void ResetAbTestData() override {}
};

void DescribeType(lang::TypeBuilder<FakeAbTests>& t) {
    t.Named("Tests.Availability.FakeAbTests").Interface<framework::IAbTestService>();
}
}  // namespace availabilitytest

namespace framework {
namespace {

using availabilitytest::FakeAbTests;
using FakePopups = fakes::Popups;

class RemoteAvailabilityTest : public testing::FrameworkTest {};

TEST_F(RemoteAvailabilityTest, TheRecordDecidesWhetherStartUpGoesOn) {
    // Start-up is stopped only by a record that says disabled. A missing A/B service or a missing
    // record lets it go on, so the enabled field has no effect in those cases.
    struct Case {
        const char* name;
        bool abService;
        bool record;
        bool enabled;
        bool popups;
        bool passes;
    };
    const Case cases[] = {
        {"no A/B service", false, false, false, false, true},
        {"no record", true, false, false, false, true},
        {"enabled", true, true, true, true, true},
        {"disabled, no pop-up service", true, true, false, false, false},
        {"disabled, with pop-ups", true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pop-ups are registered in static state. Without the reset, the service from the
        // "enabled" case would still be there in "disabled, no pop-up service".
        StaticState::ResetAll();
        lang::LogCapture log;
        host::ServiceContainer container;
        if (c.abService) {
            auto ab = std::make_shared<FakeAbTests>();
            if (c.record) {
                ab->record = std::make_shared<RemoteAvailabilityAbTestData>();
                ab->record->IsApplicationEnabled = c.enabled;
            }
            // Goes into the local container that is passed to InitializeService, not into the
            // static one.
            host::AddSingletonService<FakeAbTests, IAbTestService>(container, ab);
        }
        // Created in every case, even when it is not registered, so that the list of shown pop-ups
        // can always be checked.
        auto popups = std::make_shared<FakePopups>();
        if (c.popups) Services::CreateServiceSingleton<ISystemPopupService, FakePopups>(popups);

        int completed = 0;
        std::vector<InitializationStatus> errors;
        RemoteAvailabilityService service;
        // Both callbacks write to locals, and the checks follow at once: the answer must have come
        // by the time this call returns.
        service.InitializeService(
            container, [&] { ++completed; },
            [&](IInitializableService& s, InitializationStatus status) {
                EXPECT_EQ(&s, &service);
                errors.push_back(status);
            });
        if (c.passes) {
            EXPECT_EQ(completed, 1);
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(log.Count("Application is allowed to run"), 1u);
        } else {
            EXPECT_EQ(completed, 0);
            // Exactly one error, with completion never called: a stopped start-up must not also
            // report that it is done.
            EXPECT_EQ(errors, (std::vector<InitializationStatus>{InitializationStatus::Failed}));
            EXPECT_EQ(log.Count("Application is not allowed to run"), 1u);
        }
        // A pop-up is expected only when start-up is stopped and a service is there to show it.
        // Without one, the check still fails the start-up in the same way.
        EXPECT_EQ(popups->shown,
                  c.popups && !c.passes
                      ? (std::vector<std::string>{"Error|Sorry, this game is unavailable in your country"})
                      : std::vector<std::string>{});
    }
}

TEST(TargetSettingsTest, TheStoreTargetPicksTheSection) {
    // Each section gets a name of its own, so picking the wrong one shows up in the comparison.
    // The iOS name must not come back for any of the targets below.
    TargetSettings settings;
    settings.iosSettings.applicationName = "ios";
    settings.androidSettings.applicationName = "play";
    settings.amazonSettings.applicationName = "amazon";
    settings.huaweiSettings.applicationName = "huawei";
    struct Case {
        // A target without a section of its own must throw and not fall back to another section.
        host::AndroidTarget target;
        const char* name;  ///< null: no section
    };
    for (Case c : {Case{host::AndroidTarget::GooglePlay, "play"}, Case{host::AndroidTarget::Amazon, "amazon"},
                   Case{host::AndroidTarget::Huawei, "huawei"}, Case{host::AndroidTarget::None, nullptr},
                   Case{host::AndroidTarget::Samsung, nullptr}}) {
        SCOPED_TRACE(static_cast<int>(c.target));
        if (c.name)
            EXPECT_EQ(settings.SettingsFor(c.target).applicationName, c.name);
        else
            EXPECT_THROW(settings.SettingsFor(c.target), lang::NotImplementedException);
    }
}

class TargetSettingsAssetTest : public testing::EngineFrameworkTest {};

TEST_F(TargetSettingsAssetTest, TheStaticTextsComeFromTheBuildsSection) {
    // The two sections carry different application names, so the text read shows which one was
    // used. The file is written before the static getters are called.
    Assets().Write("Settings/TargetSettings.json", R"({
        "iosSettings": {"applicationName": "Arena iOS"},
        "androidSettings": {"applicationIdentifier": "com.example.arena", "applicationName": "Arena", "versionName": "1.2"}
    })");
    // Stops the test if the target differs, since the texts expected below are those of the
    // Android section.
    ASSERT_EQ(host::PlatformInfo::AndroidTarget(),
              host::AndroidTarget::GooglePlay);  // the test build's target
    EXPECT_EQ(TargetSettings::ApplicationName(), "Arena");
    EXPECT_EQ(TargetSettings::ApplicationIdentifier(), "com.example.arena");
    EXPECT_EQ(TargetSettings::VersionName(), "1.2");
    // The company is not in the file; a missing field reads as empty text and is no error.
    EXPECT_EQ(TargetSettings::ApplicationCompany(), "");
}

TEST(RequiredAbDataStorageTest, ListsEachClassOnceAndResolvesNamesInOrder) {
    RequiredAbDataStorage storage;
    storage.AddTestData(lang::TypeOf<RemoteAvailabilityAbTestData>());
    // Adding the same class again leaves the list as it was.
    storage.AddTestData(lang::TypeOf<RemoteAvailabilityAbTestData>());
    EXPECT_EQ(storage.requiredAbDataClasses,
              (std::vector<std::string>{"Modules.General.Abstraction.RemoteAvailabilityAbTestData"}));
    // Put straight into the public list, since AddTestData takes a type and this name has none.
    storage.requiredAbDataClasses.push_back("Tests.NoSuchRecord");
    storage.AddTestData(lang::TypeOf<SamplingAbTestData>());
    std::vector<const lang::Type*> types = storage.GetAllTestDataTypes();
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[0], &lang::TypeOf<RemoteAvailabilityAbTestData>());
    // An unknown name keeps its place as null, so positions match the list of names. Callers must
    // check each entry before using it.
    EXPECT_EQ(types[1], nullptr);
    EXPECT_EQ(types[2], &lang::TypeOf<SamplingAbTestData>());
    storage.RemoveTestData(lang::TypeOf<RemoteAvailabilityAbTestData>());
    // Three names less the removed one leave two, and the name that cannot be resolved is still
    // counted.
    EXPECT_EQ(storage.GetAllTestDataTypes().size(), 2u);
}

}  // namespace
}  // namespace framework
