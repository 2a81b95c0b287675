// One model in one file, with its backup and temporary copy, on the real file system.

#include <gtest/gtest.h>

#include "host/serialization/BsonDataSerializer.h"
#include "host/serialization/JsonDataSerializer.h"
#include "host/storage/FileSystemDataSource.h"
#include "platform/lang/Log.h"
#include "tests/host/storage/StorageTestSupport.h"

namespace host_test {
namespace {

using host::DataSourceBackupMode;
using host::DataSourceFileKind;
using host::FileSystemDataSource;

// Each test gets its own temporary directory and its own journal, since a new fixture object is
// built for it. Files are therefore shared between the sources of one test but not between tests.
class FileSystemDataSourceTest : public ::testing::Test {
  protected:
    FileSystemDataSourceTest() : storage_(std::make_shared<JournalStorage>(dir_.Path())) {}

    // Returns a new, unloaded source on each call, over the same storage. Two calls in one test
    // behave like two runs that share their files but not their models.
    std::shared_ptr<FileSystemDataSource> Source(
        DataSourceBackupMode mode = DataSourceBackupMode::KeepPreviousCopy,
        std::string path = "Profile.dat") {
        return FileSystemDataSource::Create<Profile>("", std::move(path), storage_,
                                                     std::make_shared<host::BsonDataSerializer>(),
                                                     host::StorageScope::Roaming, mode);
    }
    /// Saves a profile of that level through a fresh source, as one run of the application would.
    void SaveLevel(int level) {
        auto source = Source();
        source->Load();
        source->GetDataModel<Profile>()->level = level;
        // A failed assertion here leaves only this helper. The calling test goes on and fails in
        // its later checks.
        ASSERT_TRUE(source->Save());
    }
    /// The level a fresh source loads (a new model has level 1).
    int LoadedLevel() {
        auto source = Source();
        source->Load();
        return source->GetDataModel<Profile>()->level;
    }
    /// The level the file of that kind holds; -1 when it holds no model.
    int StoredLevel(DataSourceFileKind kind,
                    DataSourceBackupMode mode = DataSourceBackupMode::KeepPreviousCopy) {
        // Peek hands back the model of one file without loading the source. A null result stays
        // null through the cast and becomes -1, which cannot be confused with the level 1 of a new
        // model.
        auto model = std::dynamic_pointer_cast<Profile>(Source(mode)->Peek(kind));
        return model ? model->level : -1;
    }
    std::filesystem::path File(const char* name) const { return dir_ / name; }
    bool Exists(const char* name) const { return std::filesystem::exists(File(name)); }

    // Must stay declared before storage_: members are built in declaration order, and the storage
    // is created from this directory's path.
    engine::test::TemporaryDirectory dir_;
    std::shared_ptr<JournalStorage> storage_;
};

TEST_F(FileSystemDataSourceTest, FileNamesByKindAndMode) {
    struct Case {
        const char* path;
        DataSourceBackupMode mode;
        const char* actual;
        const char* backup;
        const char* temp;
    };
    // The suffix goes before the extension, so Profile.dat becomes Profile_bak.dat. Without an
    // extension it goes at the end, and the folder is kept. With backups disabled the three kinds
    // share one name.
    const Case cases[] = {
        {"Profile.dat", DataSourceBackupMode::KeepPreviousCopy, "Profile.dat", "Profile_bak.dat",
         "Profile_tmp.dat"},
        {"saves/Profile", DataSourceBackupMode::KeepPreviousCopy, "saves/Profile", "saves/Profile_bak",
         "saves/Profile_tmp"},
        {"Profile.dat", DataSourceBackupMode::Disabled, "Profile.dat", "Profile.dat", "Profile.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto source = Source(c.mode, c.path);
        EXPECT_EQ(source->GetAbsolutePath(DataSourceFileKind::Actual), (dir_ / c.actual).string());
        EXPECT_EQ(source->GetAbsolutePath(DataSourceFileKind::Backup), (dir_ / c.backup).string());
        EXPECT_EQ(source->GetAbsolutePath(DataSourceFileKind::Temp), (dir_ / c.temp).string());
    }
}

TEST_F(FileSystemDataSourceTest, SavesRotateThroughTheTemporaryFileAndKeepThePreviousVersion) {
    SaveLevel(2);
    // The first save finds no main file, so there is nothing to rotate: the new version is written
    // aside and then renamed.
    EXPECT_EQ(storage_->journal,
              (std::vector<std::string>{"create Profile_tmp.dat", "move Profile_tmp.dat Profile.dat"}));
    // Emptied so that the next comparison sees the steps of the second save alone.
    storage_->journal.clear();
    SaveLevel(3);
    // The order protects the data. The new version is written in full before anything old is
    // touched, then the old backup makes room for the main file, and the temporary file takes the
    // main name last. At each point at least one complete version remains.
    EXPECT_EQ(storage_->journal, (std::vector<std::string>{"create Profile_tmp.dat", "delete Profile_bak.dat",
                                                           "move Profile.dat Profile_bak.dat",
                                                           "move Profile_tmp.dat Profile.dat"}));
    EXPECT_FALSE(Exists("Profile_tmp.dat"));
    EXPECT_EQ(LoadedLevel(), 3);
    EXPECT_EQ(StoredLevel(DataSourceFileKind::Backup), 2);
}

TEST_F(FileSystemDataSourceTest, DamagedMainFileLoadsFromTheBackupAndTheBackupSurvivesTheNextSave) {
    SaveLevel(2);
    SaveLevel(3);
    // The file can be opened and read, but its content is no document. That is a different failure
    // from a read error and is logged with a different message.
    engine::test::WriteFileBytes(File("Profile.dat"), "not a document");

    lang::LogCapture log;
    auto source = Source();
    source->Load();
    // Level 3 was in the file just overwritten, so the source falls back to the previous version,
    // which the second save had set aside.
    EXPECT_EQ(source->GetDataModel<Profile>()->level, 2) << "the backup's model";
    EXPECT_TRUE(log.Contains("Failed to deserialize object from file '" + File("Profile.dat").string() +
                             "'. See below for details."));

    // Regression: the damaged file used to be rotated over the good backup here, so a second failure of the
    // new main file would have left nothing to fall back on.
    source->GetDataModel<Profile>()->level = 4;
    ASSERT_TRUE(source->Save());
    EXPECT_EQ(LoadedLevel(), 4);
    // Still 2: the save replaced the damaged main file without moving it into the backup's place.
    EXPECT_EQ(StoredLevel(DataSourceFileKind::Backup), 2);
}

TEST_F(FileSystemDataSourceTest, ReadErrorOnAGoodMainFileRotatesItAtTheNextSave) {
    // Regression: a failed read of the main file (a passing I/O fault, not a damaged document) marked it
    // damaged, so the next save deleted the newer main file instead of keeping it as the backup.
    SaveLevel(2);
    SaveLevel(3);
    // The hook runs before a storage step and can stop it by throwing. It matches the main file's
    // name only, so opening the backup still works.
    storage_->before = [](const std::string& step, const std::string& a, const std::string&) {
        if (step == "open" && a == "Profile.dat") throw lang::IOException("simulated read error");
    };
    lang::LogCapture log;
    auto source = Source();
    source->Load();
    // Removed before the save and the later loads, which need to open the main file again.
    storage_->before = nullptr;
    EXPECT_EQ(source->GetDataModel<Profile>()->level, 2) << "the backup's model";
    EXPECT_TRUE(
        log.Contains("Failed to load file '" + File("Profile.dat").string() + "'. See below for details."));

    source->GetDataModel<Profile>()->level = 4;
    // The main file could not be read but was not found damaged, so it is rotated as usual: its
    // level 3 replaces the 2 in the backup.
    ASSERT_TRUE(source->Save());
    EXPECT_EQ(LoadedLevel(), 4);
    EXPECT_EQ(StoredLevel(DataSourceFileKind::Backup), 3) << "the main file of the last run, not deleted";
}

TEST_F(FileSystemDataSourceTest, CrashBetweenTheTemporaryFileAndTheRenameLosesNeitherCopy) {
    // The simulated crash stops the save before one of its two moves: before the main file goes aside, or
    // before the temporary file becomes the main one. Either way the last good version (3) is what the next
    // run loads, and the new one (9) is complete in the temporary file.
    for (const char* failingMove : {"Profile.dat", "Profile_tmp.dat"}) {
        SCOPED_TRACE(failingMove);
        SaveLevel(2);
        SaveLevel(3);
        // For a move, the first name is the file being moved. Failing on Profile.dat stops the
        // save before the main file goes aside, and failing on Profile_tmp.dat stops it just
        // after.
        storage_->before = [&](const std::string& step, const std::string& a, const std::string&) {
            if (step == "move" && a == failingMove) throw lang::IOException("simulated crash");
        };
        auto source = Source();
        source->Load();
        source->GetDataModel<Profile>()->level = 9;
        // A failed move leaves Save as an exception, unlike a failed write of the temporary file,
        // which is logged and returned as false.
        EXPECT_THROW(source->Save(), lang::IOException);
        storage_->before = nullptr;

        // In the first case 3 is still in the main file. In the second the main file is gone and 3
        // is read from the backup.
        EXPECT_EQ(LoadedLevel(), 3);
        // The unfinished save is visible only by asking for the temporary file. An ordinary load
        // does not pick it up.
        EXPECT_EQ(StoredLevel(DataSourceFileKind::Temp), 9);

        // The next run saves normally and cleans up.
        SaveLevel(4);
        EXPECT_EQ(LoadedLevel(), 4);
        // The leftover was overwritten by the new save and then renamed, so the second round
        // starts without a temporary file.
        EXPECT_FALSE(Exists("Profile_tmp.dat"));
    }
}

TEST_F(FileSystemDataSourceTest, FailedWriteOfTheTemporaryFileLeavesTheOthersAlone) {
    SaveLevel(2);
    SaveLevel(3);
    // Only creating a file fails. Loading goes on normally, so the source has a model to save.
    storage_->before = [](const std::string& step, const std::string&, const std::string&) {
        if (step == "create") throw lang::IOException("disk full");
    };
    lang::LogCapture log;
    auto source = Source();
    source->Load();
    // The temporary file is written first, so this failure comes before any move or deletion. That
    // is why levels 3 and 2 are still in place below.
    EXPECT_FALSE(source->Save());
    EXPECT_TRUE(log.Contains("Failed to save file '" + File("Profile_tmp.dat").string() +
                             "'. See below for details."));
    // The text of the underlying error is logged too, not just the name of the file.
    EXPECT_TRUE(log.Contains("disk full"));
    storage_->before = nullptr;
    EXPECT_EQ(LoadedLevel(), 3);
    EXPECT_EQ(StoredLevel(DataSourceFileKind::Backup), 2);
}

TEST_F(FileSystemDataSourceTest, NothingStoredOrOnlyATemporaryFileMakesANewModel) {
    engine::test::WriteFileBytes(File("Profile_tmp.dat"), "left over");
    auto source = Source();
    // A temporary file alone does not count as stored data, since it may come from a save that was
    // never completed.
    EXPECT_FALSE(source->IsExists());
    source->Load();
    auto model = source->GetDataModel<Profile>();
    EXPECT_EQ(model->level, 1);
    // A model that was made new is treated like a loaded one: its after-load hook runs once and it
    // is attached to the source.
    EXPECT_EQ(model->afterLoads, 1);
    EXPECT_EQ(model->GetDataSource(), source);
    EXPECT_TRUE(source->Save()) << "the leftover is overwritten";
    EXPECT_FALSE(Exists("Profile_tmp.dat"));
    EXPECT_TRUE(source->IsExists());
}

TEST_F(FileSystemDataSourceTest, RootedPathIgnoresTheScope) {
    auto source = Source(DataSourceBackupMode::KeepPreviousCopy, (dir_ / "elsewhere.dat").string());
    // The helper passes Roaming, but an absolute path needs no scope, so the source reports it as
    // undefined.
    EXPECT_EQ(source->Scope(), host::StorageScope::Undefined);
    source->Load();
    EXPECT_TRUE(source->Save());
    EXPECT_TRUE(Exists("elsewhere.dat"));
    // The storage was not asked for a root directory at all, neither while loading nor while
    // saving.
    EXPECT_EQ(storage_->rootRequests, 0);
}

TEST_F(FileSystemDataSourceTest, DeleteRemovesEveryFileEvenWhenSomeAreMissing) {
    SaveLevel(2);
    SaveLevel(3);
    // The two saves leave a main file and a backup. This adds the third kind, so the deletion has
    // all three to remove.
    engine::test::WriteFileBytes(File("Profile_tmp.dat"), "left over");
    auto source = Source();
    source->Load();
    source->Delete();
    EXPECT_FALSE(Exists("Profile.dat") || Exists("Profile_bak.dat") || Exists("Profile_tmp.dat"));
    EXPECT_TRUE(source->IsLoaded()) << "the model in memory stays";
    // By now none of the files exists, and deleting again must still pass quietly.
    EXPECT_NO_THROW(source->Delete());
}

TEST_F(FileSystemDataSourceTest, WithoutBackupEveryKindIsTheMainFile) {
    auto source = Source(DataSourceBackupMode::Disabled);
    source->Load();
    source->GetDataModel<Profile>()->level = 6;
    ASSERT_TRUE(source->Save());
    // Without a backup there is no temporary file either: the main file is written in place, with
    // no moves.
    EXPECT_EQ(storage_->journal, (std::vector<std::string>{"create Profile.dat"}));
    // The mode has to be passed here as well. With it the backup's name resolves to Profile.dat,
    // which holds 6.
    EXPECT_EQ(StoredLevel(DataSourceFileKind::Backup, DataSourceBackupMode::Disabled), 6);
}

TEST_F(FileSystemDataSourceTest, ArgumentsAreCheckedInOrder) {
    auto serializer = std::make_shared<host::JsonDataSerializer>();
    struct Case {
        const char* name;
        std::string path;
        bool storage, serializer;
        const char* parameter;
    };
    // Each row also leaves the later arguments invalid, so the reported name shows which check
    // came first. The first row lacks all three and must name the path.
    const Case cases[] = {{"blank path", "  ", false, false, "path"},
                          {"no storage", "a.dat", false, false, "storage"},
                          {"no serializer", "a.dat", true, false, "serializer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            FileSystemDataSource::Create<Profile>(
                "", c.path, c.storage ? storage_ : nullptr, c.serializer ? serializer : nullptr,
                host::StorageScope::Local, DataSourceBackupMode::KeepPreviousCopy);
            ADD_FAILURE() << "expected an error";
        } catch (const lang::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), c.parameter);
        }
    }
    // A value outside the enumeration is accepted on creation. It is refused at the first use that
    // has to work with the mode, here IsExists.
    auto odd = FileSystemDataSource::Create<Profile>(
        "", "a.dat", storage_, serializer, host::StorageScope::Local, static_cast<DataSourceBackupMode>(7));
    try {
        odd->IsExists();
        ADD_FAILURE() << "expected an error";
    } catch (const lang::NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Backup mode '7' is not supported.");
    }
}

TEST_F(FileSystemDataSourceTest, SerializerOfNoKnownKindIsLoggedAndNothingIsRead) {
    // Implements the bare serializer interface and nothing more, so the source finds no way of
    // reading or writing that it knows.
    struct Neither final : host::ISerializer {};
    SaveLevel(5);
    auto source = FileSystemDataSource::Create<Profile>(
        "", "Profile.dat", storage_, std::make_shared<Neither>(), host::StorageScope::Roaming,
        DataSourceBackupMode::KeepPreviousCopy);
    lang::LogCapture log;
    source->Load();
    // The stored file has level 5, so level 1 shows that a new model was made instead.
    EXPECT_EQ(source->GetDataModel<Profile>()->level, 1);
    // Only the start of the message is checked, not the type name that follows it.
    EXPECT_TRUE(log.Contains("Unsupported serializer type: "));
    EXPECT_FALSE(source->Save());
    // Read back through the fixture's usual BSON source, which shows that the refused save left
    // the main file as it was.
    EXPECT_EQ(LoadedLevel(), 5) << "a failed write of the temporary file commits nothing";
}

}  // namespace
}  // namespace host_test
