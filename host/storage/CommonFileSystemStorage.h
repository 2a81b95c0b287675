#pragma once
// The file system of this machine. Scope folders come from the active host's storage service
// (AppHost::Instance): asking for one without an active host throws InvalidOperationException. Renames
// are made durable too (the folder is synced after a move).

#include "host/storage/IFileSystemStorage.h"

namespace host {

class CommonFileSystemStorage : public IHierarchicalFileSystemStorage {
  public:
    bool DirectoryExists(const std::string& path) override;
    void CreateDirectory(const std::string& path) override;
    void DeleteDirectory(const std::string& path) override;
    std::string GetRootPath(StorageScope scope) override;
    bool FileExists(const std::string& path) override;
    std::shared_ptr<Stream> CreateFile(const std::string& path) override;
    std::shared_ptr<Stream> OpenFile(const std::string& path) override;
    void DeleteFile(const std::string& path) override;
    void CopyFile(const std::string& source, const std::string& destination) override;
    void MoveFile(const std::string& source, const std::string& destination) override;
};

}  // namespace host
