/*
 * Gives the storage classes their registered names and relations, and enters the concrete ones in
 * the type registry. RegisterStorageTypes may be called from many places, since its work is tied
 * to a function-local static. Each DescribeType overload supplies the name, base and interfaces of
 * one type; the overloads for services and plugins stand beside their own classes.
 */
#include "host/storage/StorageTypes.h"

#include "host/serialization/BsonDataSerializer.h"
#include "host/serialization/JsonDataSerializer.h"
#include "host/storage/CommonFileSystemStorage.h"
#include "host/storage/DataSourceFactory.h"
#include "host/storage/DataSourceHub.h"
#include "host/storage/FileSystemDataSource.h"
#include "host/storage/InMemoryKeyValueStorage.h"
#include "host/storage/KeyValueDataSource.h"
#include "host/storage/PlayerPrefsStorage.h"
#include "host/storage/StorageServiceAndroid.h"
#include "host/storage/StorageServiceGeneric.h"
#include "host/storage/StorageServicePlugin.h"
#include "platform/lang/TypeRegistry.h"

namespace host {

void RegisterStorageTypes() {
    // The language runs the initializer of a local static once, even when several threads arrive
    // together; the others wait until it has finished. If it throws, the next call tries again.
    static const bool registered = [] {
        // Both platform services are listed whichever one the host uses. A new concrete storage
        // class needs an entry here as well as a DescribeType overload.
        lang::TypeRegistry::Register<FileSystemDataSource, KeyValueDataSource, DataSourceHub,
                                     DataSourceFactory, CommonFileSystemStorage, PlayerPrefsStorage,
                                     InMemoryKeyValueStorage, BsonDataSerializer, JsonDataSerializer,
                                     StorageServicePlugin, StorageServiceAndroid, StorageServiceGeneric>();
        return true;
    }();
    (void)registered;
}

// The registered name is "DataSource", without the "Base" of the C++ class, so a search for the
// class name will not find it in messages.
void DescribeType(lang::TypeBuilder<DataSourceBase>& t) {
    t.Named("Modules.Brakken.Storage.DataSource").Interface<IDataSource>();
}
void DescribeType(lang::TypeBuilder<FileSystemDataSource>& t) {
    t.Named("Modules.Brakken.Storage.FileSystemDataSource").Base<DataSourceBase>();
}
void DescribeType(lang::TypeBuilder<KeyValueDataSource>& t) {
    t.Named("Modules.Brakken.Storage.KeyValueDataSource").Base<DataSourceBase>();
}
// Only a name is given here, so the description does not tell which interfaces the hub implements.
void DescribeType(lang::TypeBuilder<DataSourceHub>& t) {
    t.Named("Modules.Brakken.Storage.DataSourceHub");
}
void DescribeType(lang::TypeBuilder<DataSourceFactory>& t) {
    t.Named("Modules.Brakken.Storage.DataSourceFactory");
}
void DescribeType(lang::TypeBuilder<IFileSystemStorage>& t) {
    t.Named("Modules.Brakken.Storage.IFileSystemStorage").AsInterface();
}
// The parent interface is declared here, so CommonFileSystemStorage names only this one and
// reaches IFileSystemStorage through it.
void DescribeType(lang::TypeBuilder<IHierarchicalFileSystemStorage>& t) {
    t.Named("Modules.Brakken.Storage.IHierarchicalFileSystemStorage")
        .AsInterface()
        .Interface<IFileSystemStorage>();
}
void DescribeType(lang::TypeBuilder<CommonFileSystemStorage>& t) {
    t.Named("Modules.Brakken.Storage.CommonFileSystemStorage").Interface<IHierarchicalFileSystemStorage>();
}
void DescribeType(lang::TypeBuilder<IKeyValueStorage>& t) {
    t.Named("Modules.Brakken.Storage.IKeyValueStorage").AsInterface();
}
void DescribeType(lang::TypeBuilder<PlayerPrefsStorage>& t) {
    t.Named("Modules.Brakken.Storage.PlayerPrefsStorage").Interface<IKeyValueStorage>();
}
void DescribeType(lang::TypeBuilder<InMemoryKeyValueStorage>& t) {
    t.Named("Modules.Brakken.Storage.InMemoryKeyValueStorage").Interface<IKeyValueStorage>();
}

}  // namespace host
