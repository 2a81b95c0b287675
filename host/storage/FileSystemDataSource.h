#pragma once
// One data model in one file. With KeepPreviousCopy (the default factory's mode) the previous version is
// kept as a backup and each save writes a temporary file first, so a failed or interrupted save never
// destroys the last good copy, and a load falls back to the backup when the main file is missing or
// unreadable. For a main file "Profile.dat" the others are "Profile_bak.dat" and "Profile_tmp.dat" (a name
// without extension just gets "_bak" / "_tmp"); with Disabled every kind is the main file.
//
// Save with KeepPreviousCopy:
//   1. write the model to the temporary file (its stream is synced to disk when closed); on failure answer
//      false, leaving the main and backup files untouched;
//   2. when the main file exists: delete the backup, move the main file to the backup path; except when the
//      main file failed to load, which is then deleted instead, so the good backup it fell back to is kept;
//   3. move the temporary file to the main path; answer true.
// A save interrupted after step 2 leaves the backup and the temporary file but no main file; the next load
// reads the backup. Failures of the folder creation, the deletes and the moves are not caught: they reach
// the caller of Save (the hub's aggregate error in SaveAll).
//
// Reading a file: missing gives nothing; storage errors ("Failed to load file '<path>'. See below for
// details.") and damaged or foreign content ("Failed to deserialize object from file '<path>'. See below
// for details.") are logged, followed by the error itself, and give nothing, as does a serializer of no
// known kind ("Unsupported serializer type: <name>"). Writing logs "Failed to save file ..." or "Failed to
// serialize object to file ..." and answers false. The temporary file is never read. Main thread; the
// source assumes nothing else writes its files.

#include <memory>
#include <optional>
#include <string>

#include "host/serialization/ISerializer.h"
#include "host/storage/DataSourceBackupMode.h"
#include "host/storage/DataSourceBase.h"
#include "host/storage/IFileSystemStorage.h"

namespace host {

class FileSystemDataSource final : public DataSourceBase {
  public:
    /// In this order: an empty or blank path throws ArgumentNullException "path"; a rooted (absolute) path
    /// makes the scope Undefined, and with scope Undefined the path is used unchanged; a null storage throws
    /// "storage", a null serializer "serializer". An empty identifier becomes the model's simple name.
    FileSystemDataSource(const lang::Type& modelType, std::string identifier, std::string path,
                         std::shared_ptr<IFileSystemStorage> storage, std::shared_ptr<ISerializer> serializer,
                         StorageScope scope, DataSourceBackupMode backupMode);
    template <class T>
    static std::shared_ptr<FileSystemDataSource> Create(std::string identifier, std::string path,
                                                        std::shared_ptr<IFileSystemStorage> storage,
                                                        std::shared_ptr<ISerializer> serializer,
                                                        StorageScope scope, DataSourceBackupMode backupMode) {
        return std::make_shared<FileSystemDataSource>(lang::TypeOf<T>(), std::move(identifier),
                                                      std::move(path), std::move(storage),
                                                      std::move(serializer), scope, backupMode);
    }

    const std::string& Path() const { return path_; }
    StorageScope Scope() const { return scope_; }
    DataSourceBackupMode BackupMode() const { return backupMode_; }
    ISerializer& Serializer() const { return *serializer_; }
    IFileSystemStorage& Storage() const { return *storage_; }

    /// The file of a kind. The main path is resolved once (the scope's folder joined with the path) and then
    /// reused. An unknown kind throws NotSupportedException "File kind '{0}' is not supported.".
    std::string GetAbsolutePath(DataSourceFileKind kind);
    bool Exists(DataSourceFileKind kind);
    /// KeepPreviousCopy: the main file or else the backup exists; Disabled: the main file exists.
    bool IsExists() override;
    /// The model stored in a file, with OnAfterLoad called, attached to nothing; null when there is none.
    std::shared_ptr<DataModel> Peek(DataSourceFileKind kind);
    /// KeepPreviousCopy: the temporary, the main and the backup file, in that order; Disabled: the main file.
    /// The loaded model stays loaded.
    void Delete() override;
    void Delete(DataSourceFileKind kind);

    // With a backup mode other than the two, IsExists, Load, Save and Delete() throw NotSupportedException
    // "Backup mode '{0}' is not supported.".

  protected:
    lang::ObjectPtr LoadDataModel() override;
    bool SaveDataModel(const std::shared_ptr<DataModel>& model) override;

  private:
    void RequireKnownMode() const;
    lang::ObjectPtr ReadFile(DataSourceFileKind kind);
    bool WriteFile(const std::string& path, const std::shared_ptr<DataModel>& model);

    std::string path_;
    StorageScope scope_;
    DataSourceBackupMode backupMode_;
    std::shared_ptr<ISerializer> serializer_;
    std::shared_ptr<IFileSystemStorage> storage_;
    std::optional<std::string> absolutePath_;
    bool mainFileDamaged_ = false;  ///< the main file failed to load and was not rewritten since
};

}  // namespace host
