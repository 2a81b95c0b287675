#pragma once
// Where a data source's files live: Roaming and Local are folders of the application's private data,
// Cache its cache folder.

#include <cstdint>

namespace lang {
template <class T>
class TypeBuilder;
}

namespace host {

enum class StorageScope : int32_t { Undefined = 0, Roaming = 1, Local = 2, Cache = 3 };

void DescribeType(lang::TypeBuilder<StorageScope>& t);

}  // namespace host
