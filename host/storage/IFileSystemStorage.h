#pragma once
// Files as the file data sources use them. Failures of the file system throw lang::IOException with the
// cause; callers decide what to catch.

#include <memory>
#include <string>

#include "host/Stream.h"
#include "host/storage/StorageScope.h"

namespace host {

class IFileSystemStorage {
  public:
    virtual ~IFileSystemStorage() = default;
    /// The folder of a scope.
    virtual std::string GetRootPath(StorageScope scope) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    /// Creates or truncates the file and opens it for writing. Disposing the stream makes what was written
    /// durable on disk before the call returns, so a file renamed after its stream closed is complete.
    virtual std::shared_ptr<Stream> CreateFile(const std::string& path) = 0;
    /// Opens an existing file for reading.
    virtual std::shared_ptr<Stream> OpenFile(const std::string& path) = 0;
    /// Deletes the file; a missing file is no error.
    virtual void DeleteFile(const std::string& path) = 0;
    /// Fails when the destination exists.
    virtual void CopyFile(const std::string& source, const std::string& destination) = 0;
    /// Moves or renames; fails when the destination exists.
    virtual void MoveFile(const std::string& source, const std::string& destination) = 0;
};

class IHierarchicalFileSystemStorage : public IFileSystemStorage {
  public:
    virtual bool DirectoryExists(const std::string& path) = 0;
    /// Creates the folder with any missing parents.
    virtual void CreateDirectory(const std::string& path) = 0;
    /// Deletes the folder with everything in it.
    virtual void DeleteDirectory(const std::string& path) = 0;
};

}  // namespace host
