#pragma once
// Typed look-ups in a hub.

#include <string>

#include "host/TypeNameHelper.h"
#include "host/storage/DataSourceUtilities.h"
#include "host/storage/IDataSourceHub.h"
#include "platform/lang/Exceptions.h"

namespace host {

/// The hub's source under `identifier` (T's simple name when empty) when it keeps a T; null when there is
/// none; a source of another model type throws InvalidCastException "Unable to reinterpret a data source of
/// type {0} as data source of type {1}".
template <class T>
std::shared_ptr<IDataSource> GetDataSource(const IDataSourceHub& hub, const std::string& identifier = {}) {
    std::shared_ptr<IDataSource> source =
        hub.GetDataSource(identifier.empty() ? DataSourceUtilities::GetIdentifierFromType<T>() : identifier);
    if (source && source->DataModelType() != lang::TypeOf<T>())
        throw lang::InvalidCastException("Unable to reinterpret a data source of type " +
                                         TypeNameHelper::GetFullNameOf(*source) + " as data source of type " +
                                         lang::TypeOf<T>().FullName());
    return source;
}

}  // namespace host
