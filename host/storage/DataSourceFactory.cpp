/*
 * Puts together ready-made sources by pairing a storage with a serializer. Each call builds a new
 * source with its own storage and serializer objects; the factory remembers none of them, loads
 * nothing and adds nothing to a hub. The default source goes through the file system one, so a
 * change there reaches both.
 */
#include "host/storage/DataSourceFactory.h"

#include <algorithm>
#include <cctype>

#include "host/serialization/BsonDataSerializer.h"
#include "host/serialization/JsonDataSerializer.h"
#include "host/storage/CommonFileSystemStorage.h"
#include "host/storage/DataSourceUtilities.h"
#include "host/storage/FileSystemDataSource.h"
#include "host/storage/KeyValueDataSource.h"
#include "host/storage/PlayerPrefsStorage.h"

namespace host {
namespace {

// Gives the identifier unchanged unless it is empty or only white space. Asking twice does no
// harm, as a type name found the first time is kept the second time.
std::string IdentifierOr(const std::string& identifier, const lang::Type& modelType) {
    bool blank = std::all_of(identifier.begin(), identifier.end(),
                             [](unsigned char c) { return std::isspace(c) != 0; });
    return blank ? DataSourceUtilities::GetIdentifierFromType(modelType) : identifier;
}

}  // namespace

std::shared_ptr<IDataSource> DataSourceFactory::CreateDefaultDataSource(const lang::Type& modelType,
                                                                        const std::string& identifier) {
    // Settled first because the path is built from it: a blank identifier for a type with the
    // simple name Settings must give "Settings.dat", not a path made from the blank text.
    std::string id = IdentifierOr(identifier, modelType);
    return CreateDefaultFileSystemDataSource(modelType, id, DataSourceUtilities::GetPathFromIdentifier(id),
                                             StorageScope::Roaming);
}

std::shared_ptr<IDataSource> DataSourceFactory::CreateDefaultKeyValueDataSource(const lang::Type& modelType,
                                                                                const std::string& identifier,
                                                                                const std::string& key) {
    // Held by make_shared because Load throws for a source that no shared pointer owns. The key is
    // handed on as given, blank or not.
    return std::make_shared<KeyValueDataSource>(modelType, IdentifierOr(identifier, modelType), key,
                                                std::make_shared<PlayerPrefsStorage>(),
                                                std::make_shared<JsonDataSerializer>());
}

std::shared_ptr<IDataSource> DataSourceFactory::CreateDefaultFileSystemDataSource(
    const lang::Type& modelType, const std::string& identifier, const std::string& path, StorageScope scope) {
    return std::make_shared<FileSystemDataSource>(
        modelType, IdentifierOr(identifier, modelType), path, std::make_shared<CommonFileSystemStorage>(),
        std::make_shared<BsonDataSerializer>(), scope, DataSourceBackupMode::KeepPreviousCopy);
}

}  // namespace host
