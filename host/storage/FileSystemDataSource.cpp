/*
 * Resolves one main path, derives the sibling file names from it, and sends every read through
 * ReadFile and every write through WriteFile. Loading and saving share mainFileDamaged_: a read
 * sets it when the main file's content cannot be deserialized, and the next save consults it to
 * decide whether that file may replace the backup. Both helpers turn stream and serializer
 * failures into a log entry and an empty or false result, so the callers only choose which file
 * comes next.
 */
#include "host/storage/FileSystemDataSource.h"

#include <filesystem>

#include "host/TypeNameHelper.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace fs = std::filesystem;

namespace host {

FileSystemDataSource::FileSystemDataSource(const lang::Type& modelType, std::string identifier,
                                           std::string path, std::shared_ptr<IFileSystemStorage> storage,
                                           std::shared_ptr<ISerializer> serializer, StorageScope scope,
                                           DataSourceBackupMode backupMode)
    : DataSourceBase(modelType, std::move(identifier)),
      path_(std::move(path)),
      scope_(scope),
      backupMode_(backupMode),
      serializer_(std::move(serializer)),
      storage_(std::move(storage)) {
    if (IsBlank(path_)) throw lang::ArgumentNullException("path");
    // A rooted path overrides the scope passed in, so Scope() then answers Undefined. Filling
    // absolutePath_ here means GetRootPath is not asked for a folder of the Undefined scope.
    if (fs::path(path_).is_absolute()) scope_ = StorageScope::Undefined;
    if (scope_ == StorageScope::Undefined) absolutePath_ = path_;
    if (!storage_) throw lang::ArgumentNullException("storage");
    if (!serializer_) throw lang::ArgumentNullException("serializer");
}

// The mode tests elsewhere compare with a single value and treat the rest as the other mode, so
// without this check an out-of-range value would silently act as one of the two.
void FileSystemDataSource::RequireKnownMode() const {
    if (backupMode_ != DataSourceBackupMode::Disabled &&
        backupMode_ != DataSourceBackupMode::KeepPreviousCopy)
        throw lang::NotSupportedException(
            "Backup mode '" +
            lang::TypeOf<DataSourceBackupMode>().Enum()->Format(static_cast<int64_t>(backupMode_)) +
            "' is not supported.");
}

std::string FileSystemDataSource::GetAbsolutePath(DataSourceFileKind kind) {
    // The root is asked for on first use rather than in the constructor, so a source can be built
    // before its path is needed.
    if (!absolutePath_) absolutePath_ = (fs::path(storage_->GetRootPath(scope_)) / path_).string();
    // Returns before the switch, so with Disabled even an unknown kind gives the main path instead
    // of throwing.
    if (backupMode_ == DataSourceBackupMode::Disabled) return *absolutePath_;
    const char* suffix = nullptr;
    switch (kind) {
        case DataSourceFileKind::Actual:
            return *absolutePath_;
        case DataSourceFileKind::Backup:
            suffix = "bak";
            break;
        case DataSourceFileKind::Temp:
            suffix = "tmp";
            break;
        default:
            throw lang::NotSupportedException(
                "File kind '" +
                lang::TypeOf<DataSourceFileKind>().Enum()->Format(static_cast<int64_t>(kind)) +
                "' is not supported.");
    }
    fs::path main(*absolutePath_);
    // Only the last extension is split off: "saves/Game.Profile.dat" has stem "Game.Profile" and
    // extension ".dat", so Temp gives "saves/Game.Profile_tmp.dat".
    std::string name = main.stem().string() + "_" + suffix + main.extension().string();
    return (main.parent_path() / name).string();
}

bool FileSystemDataSource::Exists(DataSourceFileKind kind) {
    return storage_->FileExists(GetAbsolutePath(kind));
}

bool FileSystemDataSource::IsExists() {
    RequireKnownMode();
    if (backupMode_ == DataSourceBackupMode::KeepPreviousCopy)
        return Exists(DataSourceFileKind::Actual) || Exists(DataSourceFileKind::Backup);
    return Exists(DataSourceFileKind::Actual);
}

// Reads just the requested file, with no fallback to the backup. It goes through ReadFile, so
// peeking at the main file updates mainFileDamaged_ as a load does.
std::shared_ptr<DataModel> FileSystemDataSource::Peek(DataSourceFileKind kind) {
    return ToDetachedModel(ReadFile(kind));
}

void FileSystemDataSource::Delete() {
    RequireKnownMode();
    if (backupMode_ == DataSourceBackupMode::KeepPreviousCopy) {
        // The backup goes last: if deleting the main file throws, the backup is still there.
        // Missing files need no check, because DeleteFile accepts them.
        Delete(DataSourceFileKind::Temp);
        Delete(DataSourceFileKind::Actual);
        Delete(DataSourceFileKind::Backup);
    } else {
        Delete(DataSourceFileKind::Actual);
    }
}

void FileSystemDataSource::Delete(DataSourceFileKind kind) {
    storage_->DeleteFile(GetAbsolutePath(kind));
    // Paths are compared, not kinds, because with Disabled every kind names the main file. Once
    // that file is gone, there is no damaged content left for the flag to describe.
    if (GetAbsolutePath(kind) == GetAbsolutePath(DataSourceFileKind::Actual)) mainFileDamaged_ = false;
}

lang::ObjectPtr FileSystemDataSource::ReadFile(DataSourceFileKind kind) {
    const std::string path = GetAbsolutePath(kind);
    const bool isMain = path == GetAbsolutePath(DataSourceFileKind::Actual);
    if (!storage_->FileExists(path)) return {};
    try {
        std::shared_ptr<Stream> stream = storage_->OpenFile(path);
        lang::ObjectPtr data;
        // The string form is tried on the same stream only when the stream form answers false;
        // both false means the serializer is of neither kind.
        bool known = TryDeserializeAsStream(*serializer_, *stream, data, DataModelType()) ||
                     TryDeserializeAsString(*serializer_, *stream, data, DataModelType());
        stream->Dispose();
        if (!known) {
            lang::Log::Error(LogCategory,
                             "Unsupported serializer type: " + TypeNameHelper::GetFullNameOf(*serializer_));
            return {};
        }
        if (isMain) mainFileDamaged_ = false;
        return data;
    } catch (const lang::IOException& e) {
        // A read that failed says nothing about the document: the file may be good and newer than the backup.
        LogFailure("Failed to load file '" + path + "'. See below for details.", e);
    } catch (const std::exception& e) {
        LogFailure("Failed to deserialize object from file '" + path + "'. See below for details.", e);
        // Only damaged content of the main file is recorded; an unreadable backup or an
        // IOException leaves the flag as it was.
        if (isMain) mainFileDamaged_ = true;
    }
    return {};
}

bool FileSystemDataSource::WriteFile(const std::string& path, const std::shared_ptr<DataModel>& model) {
    if (auto* tree = dynamic_cast<IHierarchicalFileSystemStorage*>(storage_.get())) {
        std::string folder = fs::path(path).parent_path().string();
        if (!folder.empty() && !tree->DirectoryExists(folder)) tree->CreateDirectory(folder);
    }
    const lang::ObjectPtr data = lang::ObjectPtr(model).ToRuntimeType();
    try {
        std::shared_ptr<Stream> stream = storage_->CreateFile(path);
        bool known = TrySerializeAsStream(*serializer_, *stream, data) ||
                     TrySerializeAsString(*serializer_, *stream, data);
        // Disposed inside the try and before success is reported, so an error while the data is
        // synced to disk also makes the write fail.
        stream->Dispose();
        if (!known) {
            lang::Log::Error(LogCategory,
                             "Unsupported serializer type: " + TypeNameHelper::GetFullNameOf(*serializer_));
            return false;
        }
        return true;
    } catch (const lang::IOException& e) {
        LogFailure("Failed to save file '" + path + "'. See below for details.", e);
    } catch (const std::exception& e) {
        LogFailure("Failed to serialize object to file '" + path + "'. See below for details.", e);
    }
    return false;
}

lang::ObjectPtr FileSystemDataSource::LoadDataModel() {
    RequireKnownMode();
    // With Disabled, the backup kind is the same file, so falling through would read it and log
    // its failure twice.
    if (backupMode_ == DataSourceBackupMode::Disabled) return ReadFile(DataSourceFileKind::Actual);
    // An empty result leads to the backup whatever its cause: missing, unreadable or damaged. Only
    // the damaged case changes what the next save does.
    if (lang::ObjectPtr data = ReadFile(DataSourceFileKind::Actual)) return data;
    return ReadFile(DataSourceFileKind::Backup);
}

bool FileSystemDataSource::SaveDataModel(const std::shared_ptr<DataModel>& model) {
    RequireKnownMode();
    const std::string main = GetAbsolutePath(DataSourceFileKind::Actual);
    if (backupMode_ == DataSourceBackupMode::Disabled) {
        if (!WriteFile(main, model)) return false;
        mainFileDamaged_ = false;
        return true;
    }
    const std::string temp = GetAbsolutePath(DataSourceFileKind::Temp);
    const std::string backup = GetAbsolutePath(DataSourceFileKind::Backup);
    // Nothing but the temporary file has been touched up to here, so a failed write can simply
    // return.
    if (!WriteFile(temp, model)) return false;
    if (storage_->FileExists(main)) {
        if (mainFileDamaged_) {
            // Rotating an unreadable main file would put it over the good backup that was loaded instead.
            storage_->DeleteFile(main);
        } else {
            // MoveFile fails on an existing destination, so the old backup must go first. With
            // main v2 and backup v1, saving v3 drops v1, moves v2 to the backup and then v3 to
            // main. Had v2 been damaged, it would be deleted and v1 kept.
            storage_->DeleteFile(backup);
            storage_->MoveFile(main, backup);
        }
    }
    // The main path is free on every route to this line: the file was absent, deleted or moved
    // away.
    storage_->MoveFile(temp, main);
    mainFileDamaged_ = false;
    return true;
}

// A new mode needs an entry here, acceptance in RequireKnownMode and a branch wherever the mode is
// tested.
void DescribeType(lang::TypeBuilder<DataSourceBackupMode>& t) {
    t.Named("Modules.Brakken.Storage.DataSourceBackupMode")
        .Value("Disabled", DataSourceBackupMode::Disabled)
        .Value("KeepPreviousCopy", DataSourceBackupMode::KeepPreviousCopy);
}

// A new kind also needs a suffix in GetAbsolutePath, which otherwise throws for it under
// KeepPreviousCopy.
void DescribeType(lang::TypeBuilder<DataSourceFileKind>& t) {
    t.Named("Modules.Brakken.Storage.DataSourceFileKind")
        .Value("Actual", DataSourceFileKind::Actual)
        .Value("Backup", DataSourceFileKind::Backup)
        .Value("Temp", DataSourceFileKind::Temp);
}

}  // namespace host
