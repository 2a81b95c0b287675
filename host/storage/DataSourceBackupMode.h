#pragma once
// How a file data source keeps its files: one file, or a backup of the previous version and a temporary
// file written before each commit. And the three files of a source.

#include <cstdint>

namespace lang {
template <class T>
class TypeBuilder;
}

namespace host {

enum class DataSourceBackupMode : int32_t { Disabled = 0, KeepPreviousCopy = 1 };

enum class DataSourceFileKind : int32_t { Actual = 0, Backup = 1, Temp = 2 };

void DescribeType(lang::TypeBuilder<DataSourceBackupMode>& t);
void DescribeType(lang::TypeBuilder<DataSourceFileKind>& t);

}  // namespace host
