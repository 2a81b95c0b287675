// The storage service in a running host: its folders, its plugin, saving on pause, and model singletons.

#include <gtest/gtest.h>

#include "host/IServiceContainer.h"
#include "host/hosting/CommonAppHost.h"
#include "host/hosting/CommonAppHostBuilder.h"
#include "host/storage/DataModelSingleton.h"
#include "host/storage/DataSourceBase.h"
#include "host/storage/IDataSourceHub.h"
#include "host/storage/StorageServiceAndroid.h"
#include "host/storage/StorageServiceGeneric.h"
#include "host/storage/StorageServicePlugin.h"
#include "host/storage/StorageServicePluginExtension.h"
#include "platform/android/JavaRuntime.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "tests/host/hosting/HostingTestSupport.h"
#include "tests/host/storage/StorageTestSupport.h"

namespace host_test {

class Settings : public host::DataModelSingleton<Settings> {
  public:
    int32_t volume = 10;
};
inline void DescribeType(lang::TypeBuilder<Settings>& t) {
    t.Named("Tests.Host.Settings").Base<host::DataModel>().Field("volume", &Settings::volume);
}

namespace {

using host::StorageScope;

/// Writes "save <identifier>" to the journal when saved.
class JournalSource final : public host::DataSourceBase {
  public:
    JournalSource(Journal& journal, std::string identifier)
        : DataSourceBase(lang::TypeOf<Profile>(), std::move(identifier)), journal_(journal) {}
    bool IsExists() override { return false; }
    void Delete() override {}

  protected:
    lang::ObjectPtr LoadDataModel() override { return {}; }
    bool SaveDataModel(const std::shared_ptr<host::DataModel>&) override {
        journal_.push_back("save " + Identifier());
        return true;
    }

  private:
    Journal& journal_;
};

/// A user data directory of its own for the test's life.
struct DataDirectory {
    DataDirectory() { engine::UserDataDirectory::Set(dir.Path()); }
    ~DataDirectory() { engine::UserDataDirectory::Set({}); }
    engine::test::TemporaryDirectory dir;
};

class StorageServiceTest : public DataDirectory, public HostFixture {
  protected:
    /// A default host (with the storage plugin), run.
    std::shared_ptr<host::CommonAppHost> RunDefault() {
        auto appHost = std::dynamic_pointer_cast<host::CommonAppHost>(builder_->Build());
        EXPECT_TRUE(appHost->RunAsync().IsCompletedSuccessfully());
        return appHost;
    }
    std::shared_ptr<JournalHandler> AddHandler(const std::string& name, int layer, int order) {
        auto handler = std::make_shared<JournalHandler>(journal_, name);
        host::Add(builder_->AppLifecycleDispatcher(), handler, Layer(layer), order);
        return handler;
    }

    std::shared_ptr<host::CommonAppHostBuilder> builder_ = host::AppHost::CreateDefault();
};

TEST_F(StorageServiceTest, ScopeFolders) {
    host::StorageServiceGeneric generic;
    android::JavaRuntime runtime;
    int calls = 0;
    auto path = [&](const char* value) {
        return [&calls, value](const android::JavaArgs&) {
            ++calls;
            return android::JavaValue(value);
        };
    };
    runtime.DefineClass(host::StorageServiceAndroid::StorageServiceClassName)
        .DefineStatic("getInternalStoragePath", "()Ljava/lang/String;", path("/data/app/files"))
        .DefineStatic("getCacheStoragePath", "()Ljava/lang/String;", path("/data/app/cache"));
    host::StorageServiceAndroid phone;

    const std::string data = dir.Path().string();
    struct Case {
        StorageScope scope;
        std::string desktop, device;
    };
    const Case cases[] = {
        {StorageScope::Roaming, data + "/Roaming", "/data/app/files/Roaming"},
        {StorageScope::Local, data + "/Local", "/data/app/files/Local"},
        {StorageScope::Cache, data + "/Cache", "/data/app/cache"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scope));
        EXPECT_EQ(generic.GetScopeLocation(c.scope), c.desktop);
        EXPECT_EQ(phone.GetScopeLocation(c.scope), c.device);
    }
    EXPECT_EQ(calls, 2) << "each Java path is read once";
    for (host::IStorageService* service : std::initializer_list<host::IStorageService*>{&generic, &phone}) {
        try {
            service->GetScopeLocation(StorageScope::Undefined);
            ADD_FAILURE() << "expected an error";
        } catch (const lang::NotImplementedException& e) {
            EXPECT_STREQ(e.what(), "Unable to determine a root path for storage scope '$Undefined'");
        }
    }
}

TEST_F(StorageServiceTest, PluginRegistersTheServiceBeforeLowerLayersAndPauseSavesAroundTheOtherHandlers) {
    auto source = std::make_shared<JournalSource>(journal_, "profile");
    host::ConfigureStorageService(
        *builder_, [&](host::StorageServiceConfig& config) { config.DataSources()->Add(source); });
    source->Load();

    struct Lower final : host::IAppHostPlugin {
        host::AppHostLayer Layer() const override { return host::AppHostLayer::PreApplication; }
        void Setup(host::IAppHostBuilder&) override {}
        lang::Task<void> ConfigureAsync(host::IAppHost& appHost) override {
            sourcesSeen = appHost.StorageService()->DataSources().Count();
            return lang::Task<>::CompletedTask();
        }
        lang::Task<void> RunAsync(host::IAppHost&) override { return lang::Task<>::CompletedTask(); }
        size_t sourcesSeen = 0;
    };
    auto lower = std::make_shared<Lower>();
    builder_->AddPlugin(lower);
    AddHandler("application", 0, 0);
    AddHandler("post", 90, 0);
    AddHandler("internal", 100, 0);

    auto appHost = RunDefault();
    EXPECT_EQ(lower->sourcesSeen, 1u) << "registered and configured for the lower layer";
    journal_.clear();
    GetEngine().SetApplicationPause(true);
    EXPECT_EQ(journal_, (Journal{"application pause", "post pause", "save profile", "internal pause"}));
}

TEST_F(StorageServiceTest, ConfiguringNeedsTheStoragePlugin) {
    host::CommonAppHostBuilder plain;
    EXPECT_THROW(host::ConfigureStorageService(plain, [](host::StorageServiceConfig&) {}),
                 lang::KeyNotFoundException);
}

TEST_F(StorageServiceTest, ModelSingletonLoadsOnceAndAgainAfterClose) {
    EXPECT_THROW(Settings::Instance(), lang::InvalidOperationException) << "no host yet";
    auto appHost = RunDefault();

    auto settings = Settings::Instance();
    EXPECT_EQ(Settings::Instance(), settings);
    EXPECT_EQ(appHost->StorageService()->DataSources().Count(), 1u);
    settings->volume = 3;
    EXPECT_TRUE(settings->Close());
    EXPECT_TRUE(std::filesystem::exists(dir / "Roaming" / "Settings.dat"));
    EXPECT_EQ(appHost->StorageService()->DataSources().Count(), 0u);

    auto again = Settings::Instance();
    EXPECT_NE(again, settings);
    EXPECT_EQ(again->volume, 3);
    again->Close();
}

}  // namespace
}  // namespace host_test
