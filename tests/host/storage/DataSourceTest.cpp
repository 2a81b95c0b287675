// The protocol every data source shares, the hub, and the key-value data source over memory and over the
// device's preference store.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/serialization/BsonDataSerializer.h"
#include "host/serialization/JsonDataSerializer.h"
#include "host/storage/DataSourceFactory.h"
#include "host/storage/DataSourceFactoryExtensions.h"
#include "host/storage/DataSourceHub.h"
#include "host/storage/DataSourceHubExtensions.h"
#include "host/storage/FileSystemDataSource.h"
#include "host/storage/InMemoryKeyValueStorage.h"
#include "host/storage/KeyValueDataSource.h"
#include "host/storage/PlayerPrefsStorage.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/Log.h"
#include "tests/host/storage/StorageTestSupport.h"

namespace host_test {
namespace {

/// Keeps its model's level in memory; can fail its saves.
class ScriptedSource final : public host::DataSourceBase {
  public:
    // Fixes the model type to Profile. An empty identifier is passed on as it is, and the base
    // then answers with a name derived from that type.
    explicit ScriptedSource(std::string identifier)
        : DataSourceBase(lang::TypeOf<Profile>(), std::move(identifier)) {}

    std::optional<int32_t> stored;  ///< the level in "storage"
    // Two separate ways to fail a save: by exception and by a false result. If both are set, the
    // exception wins because it is checked first.
    bool throwOnSave = false;
    bool failSave = false;
    // Both count attempts, not successes. They go up before the checks for stored data and for
    // scripted failures.
    int loads = 0, saves = 0;

    bool IsExists() override { return stored.has_value(); }
    void Delete() override { stored.reset(); }

  protected:
    lang::ObjectPtr LoadDataModel() override {
        ++loads;
        // An empty pointer means nothing is stored. It is not an error: a Load that gets it still
        // ends with a new model in place.
        if (!stored) return {};
        auto profile = std::make_shared<Profile>();
        profile->level = *stored;
        return lang::ObjectPtr(profile);
    }
    // The level is copied into stored only after both failure switches have been passed, so a
    // failed save leaves the last good value untouched.
    bool SaveDataModel(const std::shared_ptr<host::DataModel>& model) override {
        ++saves;
        if (throwOnSave) throw lang::IOException(Identifier() + " could not save");
        if (failSave) return false;
        stored = std::dynamic_pointer_cast<Profile>(model)->level;
        return true;
    }
};

TEST(DataSourceTest, LoadSaveCloseProtocol) {
    auto source = std::make_shared<ScriptedSource>("");
    EXPECT_EQ(source->Identifier(), "Profile") << "the model type's simple name";
    EXPECT_FALSE(source->Save()) << "nothing loaded";
    // The refusal comes before SaveDataModel is called, so the counter does not move.
    EXPECT_EQ(source->saves, 0);

    source->Load();
    source->Load();
    auto model = source->GetDataModel<Profile>();
    EXPECT_EQ(source->loads, 1) << "a loaded source does not read again";
    // The after-load hook ran although storage was empty, so a newly made model goes through it
    // too. The second Load did not run it again.
    EXPECT_EQ(model->afterLoads, 1);
    model->level = 7;
    // Saving through the model reaches the source it belongs to. This puts 7 into stored, the
    // value the reload below depends on.
    EXPECT_TRUE(model->Save());
    EXPECT_EQ(model->beforeSaves, 1);

    model->level = 8;
    // False means close without saving. The 8 exists only in the model at this point, while stored
    // still holds 7.
    EXPECT_TRUE(source->Close(false));
    EXPECT_FALSE(source->IsLoaded());
    EXPECT_EQ(model->GetDataSource(), source) << "the closed model keeps its source";
    // Closing cleared the loaded state, so this Load does read storage again, unlike the repeated
    // one above.
    source->Load();
    EXPECT_EQ(source->GetDataModel<Profile>()->level, 7) << "unsaved changes were dropped";
}

// Regression: Close(true) unloaded the model even when its save failed, losing the changes.
TEST(DataSourceTest, CloseKeepsTheModelWhenItsSaveFails) {
    auto source = std::make_shared<ScriptedSource>("profile");
    source->Load();
    auto model = source->GetDataModel<Profile>();
    model->level = 5;
    source->failSave = true;
    // Closing through the model saves first. The save returns false, so the close reports false
    // and must not unload.
    EXPECT_FALSE(model->Close());
    // It must be the same object and not a reloaded one, because the unsaved level 5 lives nowhere
    // else.
    EXPECT_EQ(source->GetDataModel(), model);
    source->failSave = false;
    // The retry needs no new edit: the kept model still has level 5, which is written before the
    // source unloads.
    EXPECT_TRUE(model->Close());
    EXPECT_FALSE(source->IsLoaded());
    EXPECT_EQ(source->stored, 5);
}

TEST(DataSourceTest, StoredObjectOfAnotherTypeIsRefused) {
    // Declares Profile as its model type but hands back an Inventory, so the mismatch can only be
    // noticed when the loaded object is checked.
    struct Foreign final : host::DataSourceBase {
        Foreign() : DataSourceBase(lang::TypeOf<Profile>(), "x") {}
        bool IsExists() override { return true; }
        void Delete() override {}
        lang::ObjectPtr LoadDataModel() override { return lang::ObjectPtr(std::make_shared<Inventory>()); }
        bool SaveDataModel(const std::shared_ptr<host::DataModel>&) override { return true; }
    };
    auto source = std::make_shared<Foreign>();
    try {
        source->Load();
        // Reached only if Load returns normally. Without it the test would pass when nothing is
        // thrown.
        ADD_FAILURE() << "expected an error";
    } catch (const lang::InvalidCastException& e) {
        // Both types appear under their registered names, the found one first and the expected one
        // second.
        EXPECT_STREQ(e.what(),
                     "The type if data 'Tests.Host.Inventory' doesn't match expected type of data model "
                     "'Tests.Host.Profile'");
    }
}

// ============================================================================================ hub

TEST(DataSourceHubTest, GuardedWalksReportEveryFailureAndStillReachTheOthers) {
    host::DataSourceHub hub;
    std::vector<std::shared_ptr<ScriptedSource>> sources;
    // The identifiers also fix the expected order of the errors below, which follows the order of
    // registration.
    for (const char* id : {"a", "b", "c", "d"}) {
        auto s = std::make_shared<ScriptedSource>(id);
        // The source must be loaded before its level can be set, since a save without a loaded
        // model is refused and stores nothing.
        s->Load();
        s->GetDataModel<Profile>()->level = 3;
        hub.Add(s);
        sources.push_back(s);
    }
    // The second and fourth sources fail, so a good one lies both before and after the first
    // failure. A walk that stopped at b would leave c unsaved.
    sources[1]->throwOnSave = sources[3]->throwOnSave = true;

    try {
        hub.SaveAll();
        ADD_FAILURE() << "expected an aggregate error";
    } catch (const lang::AggregateException& e) {
        // Searching backwards from position 0 can match only at index 0, so this is a test for a
        // prefix. The text after it is left open.
        EXPECT_EQ(std::string(e.what()).rfind("One or more exceptions occurred in method 'SaveAll'.", 0), 0u);
        // An assertion that ends the test, because the next lines index both entries.
        ASSERT_EQ(e.InnerExceptions().size(), 2u);
        EXPECT_EQ(lang::ExceptionMessage(e.InnerExceptions()[0]), "b could not save");
        EXPECT_EQ(lang::ExceptionMessage(e.InnerExceptions()[1]), "d could not save");
    }
    EXPECT_EQ(sources[0]->stored, 3);
    // This is the proof that the walk went on: c comes after b, whose save threw, and was still
    // written.
    EXPECT_EQ(sources[2]->stored, 3);

    // A close whose save fails keeps its model and is reported.
    sources[1]->throwOnSave = sources[3]->throwOnSave = false;
    // This source returns false instead of throwing, so the hub itself has to turn the result into
    // an error that it can report.
    sources[2]->failSave = true;
    try {
        // True asks for a save before each close. Sources b and d can save again by now, so c is
        // the one entry expected in the aggregate.
        hub.CloseAll(true);
        ADD_FAILURE() << "expected an aggregate error";
    } catch (const lang::AggregateException& e) {
        ASSERT_EQ(e.InnerExceptions().size(), 1u);
        EXPECT_EQ(lang::ExceptionMessage(e.InnerExceptions()[0]),
                  "Failed to save data source 'c' while closing it; its model stays loaded.");
    }
    // The failed source keeps its model, so its changes can still be saved later. Source a was
    // saved and therefore unloaded.
    EXPECT_TRUE(sources[2]->IsLoaded());
    EXPECT_FALSE(sources[0]->IsLoaded());
}

TEST(DataSourceHubTest, RegistrationByIdentifierAndObject) {
    host::DataSourceHub hub;
    auto first = std::make_shared<ScriptedSource>("same");
    auto second = std::make_shared<ScriptedSource>("same");
    hub.Add(first);
    // Identifiers are unique within a hub. The second source is a different object, yet it is
    // refused because its identifier is taken.
    EXPECT_THROW(hub.Add(second), lang::ArgumentException);
    // Membership is decided by the object: the identifier "same" is registered, but this source is
    // not.
    EXPECT_FALSE(hub.Contains(*second));
    // The cast passes the source as a pointer to the interface, so the removal is asked for by
    // object and not by identifier.
    EXPECT_FALSE(hub.Remove(std::static_pointer_cast<host::IDataSource>(second)));
    EXPECT_EQ(hub["same"], first) << "another object under the same identifier leaves the entry in place";
    // The two lookups differ on an unknown identifier: the index operator throws, while
    // GetDataSource returns null.
    EXPECT_THROW(hub["missing"], lang::KeyNotFoundException);
    EXPECT_EQ(hub.GetDataSource("missing"), nullptr);

    // The typed lookup finds the source by identifier and also checks its model type. Profile
    // matches here, so the same object comes back.
    EXPECT_EQ(host::GetDataSource<Profile>(hub, "same"), first);
    try {
        host::GetDataSource<Inventory>(hub, "same");
        ADD_FAILURE() << "expected an error";
    } catch (const lang::InvalidCastException& e) {
        // The source class is shown by its C++ name, including the anonymous namespace, while the
        // model type is shown by its registered name.
        EXPECT_STREQ(e.what(),
                     "Unable to reinterpret a data source of type "
                     "host_test::(anonymous namespace)::ScriptedSource as data source of type "
                     "Tests.Host.Inventory");
    }
}

// Regression: the messages named the storage classes by their C++ names ("host::KeyValueDataSource").
TEST(DataSourceHubTest, MessagesNameTheStorageClassesAsRegistered) {
    host::DataSourceHub hub;
    auto memory = std::make_shared<host::InMemoryKeyValueStorage>();
    // "kept" is the identifier the hub looks up, and "profile" is the key within the storage. The
    // two are independent.
    hub.Add(host::KeyValueDataSource::Create<Profile>("kept", "profile", memory,
                                                      std::make_shared<host::JsonDataSerializer>()));
    try {
        host::GetDataSource<Inventory>(hub, "kept");
        ADD_FAILURE() << "expected an error";
    } catch (const lang::InvalidCastException& e) {
        EXPECT_STREQ(
            e.what(),
            "Unable to reinterpret a data source of type Modules.Brakken.Storage.KeyValueDataSource as "
            "data source of type Tests.Host.Inventory");
    }
    // The name is looked up from the type alone, so no file source or preference store has to be
    // created for these checks.
    EXPECT_EQ(host::TypeNameHelper::GetFullName(typeid(host::FileSystemDataSource)),
              "Modules.Brakken.Storage.FileSystemDataSource");
    EXPECT_EQ(host::TypeNameHelper::GetFullName(typeid(host::PlayerPrefsStorage)),
              "Modules.Brakken.Storage.PlayerPrefsStorage");
}

TEST(DataSourceHubTest, ChangingTheHubDuringAWalkStopsIt) {
    host::DataSourceHub hub;
    // Its Delete registers another source, which changes the hub's collection while DeleteAll is
    // still walking over it.
    struct Adding final : host::DataSourceBase {
        explicit Adding(host::DataSourceHub& h) : DataSourceBase(lang::TypeOf<Profile>(), "adding"), hub(h) {}
        // Held by reference, so the hub must outlive this source. That holds here because the
        // source is created for the local hub and handed to it.
        host::DataSourceHub& hub;
        bool IsExists() override { return false; }
        void Delete() override { hub.Add(std::make_shared<ScriptedSource>("late")); }
        lang::ObjectPtr LoadDataModel() override { return {}; }
        bool SaveDataModel(const std::shared_ptr<host::DataModel>&) override { return true; }
    };
    hub.Add(std::make_shared<Adding>(hub));
    // A second entry gives the walk a further step to take after the first one has changed the
    // hub.
    hub.Add(std::make_shared<ScriptedSource>("b"));
    // The change surfaces as an invalid operation and not as the aggregate that collects failures
    // of single sources.
    EXPECT_THROW(hub.DeleteAll(), lang::InvalidOperationException);
}

// ============================================================================================ key-value

/// A storage that cannot keep what it is given, as a store whose database went away.
class RefusingStorage final : public host::IKeyValueStorage {
  public:
    bool ContainsKey(const std::string&) override { return false; }
    bool Remove(const std::string&) override { return false; }
    // The output is cleared as well, so whatever the caller's string held before cannot be
    // mistaken for a stored value.
    bool TryGetValue(const std::string&, std::string& value) override {
        value.clear();
        return false;
    }
    std::string Get(const std::string&) override { return {}; }
    // Refusal is reported by the result and not by an exception, so a caller that ignores it would
    // take the data as kept.
    bool Set(const std::string&, const std::string&) override { return false; }
    bool Save() override { return false; }
};

TEST(KeyValueDataSourceTest, TextFormsAndFailures) {
    auto memory = std::make_shared<host::InMemoryKeyValueStorage>();
    auto json = host::KeyValueDataSource::Create<Profile>("", "profile", memory,
                                                          std::make_shared<host::JsonDataSerializer>());
    // The storage is still empty, so this makes a new model, which gives the save below something
    // to write.
    json->Load();
    json->GetDataModel<Profile>()->level = 4;
    ASSERT_TRUE(json->Save());
    // The text is parsed rather than compared, so the check does not depend on spacing or on the
    // order of the members.
    EXPECT_EQ(nlohmann::json::parse(memory->Get("profile"))["level"], 4);

    auto bson = host::KeyValueDataSource::Create<Profile>("", "bson", memory,
                                                          std::make_shared<host::BsonDataSerializer>());
    bson->Load();
    ASSERT_TRUE(bson->Save());
    // The search looks for any one of the three characters. Base64 uses none of them, whereas JSON
    // text of an object would contain a brace.
    EXPECT_EQ(memory->Get("bson").find_first_of("\r\n{"), std::string::npos) << "base64 of the document";

    memory->Set("profile", "{broken");
    // Capturing starts before the load, because the message is written while the damaged text is
    // being read.
    lang::LogCapture log;
    // A fresh source is needed: the first one still has its model loaded and would not read the
    // storage again.
    auto reread = host::KeyValueDataSource::Create<Profile>("", "profile", memory,
                                                            std::make_shared<host::JsonDataSerializer>());
    reread->Load();
    EXPECT_EQ(reread->GetDataModel<Profile>()->level, 1) << "a new model";
    EXPECT_TRUE(
        log.Contains("Failed to deserialize object from data by key 'profile'. See below for details."));
    EXPECT_EQ(memory->Get("profile"), "{broken") << "kept until the next save";

    // Loading still succeeds, because a missing value leads to a new model. The refusal shows only
    // once the save tries to write.
    auto refused = host::KeyValueDataSource::Create<Profile>(
        "", "profile", std::make_shared<RefusingStorage>(), std::make_shared<host::JsonDataSerializer>());
    refused->Load();
    EXPECT_FALSE(refused->Save()) << "a store that kept nothing is not a saved model";
    EXPECT_TRUE(log.Contains("Failed to save data for key 'profile'."));
    // A key made of blanks is treated like a missing one, hence the null-argument error for a
    // string that is not null.
    EXPECT_THROW(host::KeyValueDataSource::Create<Profile>("", " ", memory,
                                                           std::make_shared<host::JsonDataSerializer>()),
                 lang::ArgumentNullException);
}

TEST(KeyValueDataSourceTest, DefaultSourceSavesThroughThePreferenceStore) {
    engine::test::TemporaryDirectory dir;
    // The preference store is shared static state, so it is opened on a directory of this test's
    // own and closed again at the end.
    engine::PlayerPrefs::Open(dir.Path());
    host::DataSourceFactory factory;
    auto source = host::CreateDefaultKeyValueDataSource<Profile>(factory, "profile.key");
    EXPECT_EQ(source->Identifier(), "Profile");
    source->Load();
    auto model = source->GetDataModel<Profile>();
    model->level = 12;
    // These components are exact binary fractions, so they can be compared for equality after the
    // trip through text.
    model->tint = engine::Color(0.5f, 0.25f, 1, 1);
    ASSERT_TRUE(model->Save());

    // What reached the database is there for the next run, as one JSON object.
    engine::PlayerPrefs::Close();
    // Reopening makes the values come back from the directory instead of from what the closed
    // store held in memory.
    engine::PlayerPrefs::Open(dir.Path());
    nlohmann::json stored = nlohmann::json::parse(engine::PlayerPrefs::GetString("profile.key"));
    EXPECT_EQ(stored["level"], 12);
    // A new source stands for the next run. It shares no model with the first one, so level and
    // tint must come from the store.
    auto next = host::CreateDefaultKeyValueDataSource<Profile>(factory, "profile.key");
    next->Load();
    EXPECT_EQ(next->GetDataModel<Profile>()->level, 12);
    EXPECT_EQ(next->GetDataModel<Profile>()->tint, engine::Color(0.5f, 0.25f, 1, 1));

    host::PlayerPrefsStorage prefs;
    // Delete removes the stored key but leaves the loaded model alone, as the checks below show.
    next->Delete();
    EXPECT_FALSE(prefs.ContainsKey("profile.key"));
    EXPECT_FALSE(prefs.Remove("profile.key")) << "a missing key removes nothing";
    EXPECT_TRUE(next->IsLoaded());
    // Done before the temporary directory goes out of scope, so the store is not left open on a
    // directory that is being removed.
    engine::PlayerPrefs::Close();
}

TEST(DataSourceFactoryTest, DefaultFileSourceIsBsonWithBackupInRoaming) {
    host::DataSourceFactory factory;
    // The factory function returns a general data source, so the cast is needed to read the
    // settings that belong to files.
    auto source = std::dynamic_pointer_cast<host::FileSystemDataSource>(
        host::CreateDefaultDataSource<Profile>(factory));
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Identifier(), "Profile");
    // With no path given, the file is named after the model type with the extension .dat, and it
    // is relative to the scope's root.
    EXPECT_EQ(source->Path(), "Profile.dat");
    EXPECT_EQ(source->Scope(), host::StorageScope::Roaming);
    EXPECT_EQ(source->BackupMode(), host::DataSourceBackupMode::KeepPreviousCopy);
    // Casting the address gives null for another serializer type, where casting the reference
    // would throw.
    EXPECT_NE(dynamic_cast<host::BsonDataSerializer*>(&source->Serializer()), nullptr);
}

}  // namespace
}  // namespace host_test
