/*
 * Turns a compile-time model type into the lang::Type argument the factory takes and forwards the
 * rest unchanged. The functions hold no state and check nothing, so errors come straight from the
 * factory.
 */
#pragma once
// The factory's operations for a model type T, with or without an identifier.

#include "host/storage/IDataSourceFactory.h"

namespace host {

// T can't be deduced from the arguments, so callers must name it.
template <class T>
std::shared_ptr<IDataSource> CreateDefaultDataSource(IDataSourceFactory& factory,
                                                     const std::string& identifier = {}) {
    return factory.CreateDefaultDataSource(lang::TypeOf<T>(), identifier);
}
template <class T>
std::shared_ptr<IDataSource> CreateDefaultKeyValueDataSource(IDataSourceFactory& factory,
                                                             const std::string& identifier,
                                                             const std::string& key) {
    return factory.CreateDefaultKeyValueDataSource(lang::TypeOf<T>(), identifier, key);
}
// A single string is the key, not the identifier: ("a") means key a, while ("a", "b") means
// identifier a and key b. With DataSourceFactory the identifier then becomes the type's simple
// name.
template <class T>
std::shared_ptr<IDataSource> CreateDefaultKeyValueDataSource(IDataSourceFactory& factory,
                                                             const std::string& key) {
    return factory.CreateDefaultKeyValueDataSource(lang::TypeOf<T>(), {}, key);
}
template <class T>
std::shared_ptr<IDataSource> CreateDefaultFileSystemDataSource(IDataSourceFactory& factory,
                                                               const std::string& identifier,
                                                               const std::string& path, StorageScope scope) {
    return factory.CreateDefaultFileSystemDataSource(lang::TypeOf<T>(), identifier, path, scope);
}
// Here the single string is the path; the identifier is left to the factory in the same way.
template <class T>
std::shared_ptr<IDataSource> CreateDefaultFileSystemDataSource(IDataSourceFactory& factory,
                                                               const std::string& path, StorageScope scope) {
    return factory.CreateDefaultFileSystemDataSource(lang::TypeOf<T>(), {}, path, scope);
}

}  // namespace host
