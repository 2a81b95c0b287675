/*
 * Runs folder and file operations on local paths through std::filesystem and gets its streams from
 * FileStream. Each std::filesystem call takes an error_code, so the two existence questions answer
 * false on an error, while the operations that change something turn the code into an IOException
 * through ThrowIo. Paths are used as given: GetRootPath asks the host for a scope's folder, and no
 * other method puts a root before a path.
 */
#include "host/storage/CommonFileSystemStorage.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "host/FileStream.h"
#include "host/hosting/AppHost.h"
#include "host/hosting/IAppHost.h"
#include "host/storage/IStorageService.h"
#include "platform/lang/Exceptions.h"

namespace fs = std::filesystem;

namespace host {
namespace {

// The path comes last, in quotes, so an operation with two paths puts its destination into `what`:
// copying a to b reads "Could not copy the file to 'b' from 'a': " and then the system's text.
[[noreturn]] void ThrowIo(const std::string& what, const std::string& path, const std::error_code& error) {
    throw lang::IOException(what + " '" + path + "': " + error.message());
}

// A rename reaches the disk only when its folder is synced.
void SyncFolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "save.dat" has an empty parent path, which open would reject; its folder
    // is the current one.
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool CommonFileSystemStorage::DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

void CommonFileSystemStorage::CreateDirectory(const std::string& path) {
    std::error_code ec;
    // Makes missing parents too; a folder that is already there is no error.
    fs::create_directories(path, ec);
    if (ec) ThrowIo("Could not create the folder", path, ec);
}

void CommonFileSystemStorage::DeleteDirectory(const std::string& path) {
    std::error_code ec;
    // A missing folder is no error: remove_all then removes nothing and leaves `ec` clear.
    fs::remove_all(path, ec);
    if (ec) ThrowIo("Could not delete the folder", path, ec);
}

std::string CommonFileSystemStorage::GetRootPath(StorageScope scope) {
    std::shared_ptr<IAppHost> appHost = AppHost::Instance();
    if (!appHost) throw lang::InvalidOperationException("No application host is active.");
    return appHost->StorageService()->GetScopeLocation(scope);
}

bool CommonFileSystemStorage::FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::shared_ptr<Stream> CommonFileSystemStorage::CreateFile(const std::string& path) {
    return FileStream::Create(path);
}

std::shared_ptr<Stream> CommonFileSystemStorage::OpenFile(const std::string& path) {
    return FileStream::Open(path);
}

void CommonFileSystemStorage::DeleteFile(const std::string& path) {
    std::error_code ec;
    // A missing file shows only in the return value, not in `ec`, so deleting it twice passes.
    fs::remove(path, ec);
    if (ec) ThrowIo("Could not delete the file", path, ec);
}

void CommonFileSystemStorage::CopyFile(const std::string& source, const std::string& destination) {
    std::error_code ec;
    // With the option none an existing destination is an error, so nothing is overwritten.
    fs::copy_file(source, destination, fs::copy_options::none, ec);
    if (ec) ThrowIo("Could not copy the file to '" + destination + "' from", source, ec);
}

void CommonFileSystemStorage::MoveFile(const std::string& source, const std::string& destination) {
    std::error_code ec;
    // rename replaces an existing file without a word, so the destination is looked at first.
    if (fs::exists(destination, ec))
        throw lang::IOException("Could not move the file '" + source + "' to '" + destination +
                                "': the destination exists.");
    fs::rename(source, destination, ec);
    if (ec) ThrowIo("Could not move the file to '" + destination + "' from", source, ec);
    SyncFolderOf(destination);
}

}  // namespace host
