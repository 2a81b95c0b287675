#pragma once
// The storage classes in the type registry, so that messages about an object known by its class (the hub's
// wrong-model error, the serializer and plugin errors) name it as registered
// ("Modules.Brakken.Storage.FileSystemDataSource"), not by its C++ name.

namespace lang {
template <class T>
class TypeBuilder;
}  // namespace lang

namespace host {

class DataSourceBase;
class FileSystemDataSource;
class KeyValueDataSource;
class DataSourceHub;
class DataSourceFactory;
class IFileSystemStorage;
class IHierarchicalFileSystemStorage;
class CommonFileSystemStorage;
class IKeyValueStorage;
class PlayerPrefsStorage;
class InMemoryKeyValueStorage;

/// Registers the storage classes and serializers; any thread, once is enough, later calls cost nothing.
/// Data sources and storage services call it when they are made.
void RegisterStorageTypes();

void DescribeType(lang::TypeBuilder<DataSourceBase>& t);
void DescribeType(lang::TypeBuilder<FileSystemDataSource>& t);
void DescribeType(lang::TypeBuilder<KeyValueDataSource>& t);
void DescribeType(lang::TypeBuilder<DataSourceHub>& t);
void DescribeType(lang::TypeBuilder<DataSourceFactory>& t);
void DescribeType(lang::TypeBuilder<IFileSystemStorage>& t);
void DescribeType(lang::TypeBuilder<IHierarchicalFileSystemStorage>& t);
void DescribeType(lang::TypeBuilder<CommonFileSystemStorage>& t);
void DescribeType(lang::TypeBuilder<IKeyValueStorage>& t);
void DescribeType(lang::TypeBuilder<PlayerPrefsStorage>& t);
void DescribeType(lang::TypeBuilder<InMemoryKeyValueStorage>& t);

}  // namespace host
