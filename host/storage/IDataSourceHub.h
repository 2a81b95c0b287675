#pragma once
// Data sources registered by identifier and saved, closed or deleted together. Registration is separate
// from loading: the hub saves only what is registered, and saving an unloaded source does nothing.

#include <memory>
#include <string>
#include <vector>

#include "host/storage/IDataSource.h"

namespace host {

class IDataSourceHub {
  public:
    virtual ~IDataSourceHub() = default;
    /// Enters the source under its identifier; an identifier already present throws ArgumentException
    /// "An item with the same key has already been added. Key: {0}", as does a null source
    /// (ArgumentNullException).
    virtual void Add(std::shared_ptr<IDataSource> dataSource) = 0;
    virtual bool Contains(const std::string& identifier) const = 0;
    /// Whether the entry under the source's identifier is this very object.
    virtual bool Contains(const IDataSource& dataSource) const = 0;
    virtual bool Remove(const std::string& identifier) = 0;
    /// Removes the entry only when it is this very object.
    virtual bool Remove(const std::shared_ptr<IDataSource>& dataSource) = 0;
    /// The source, or null.
    virtual std::shared_ptr<IDataSource> GetDataSource(const std::string& identifier) const = 0;
    /// The source; KeyNotFoundException when absent.
    virtual std::shared_ptr<IDataSource> operator[](const std::string& identifier) const = 0;
    virtual void Clear() = 0;
    virtual size_t Count() const = 0;
    /// The sources, in the hub's order.
    virtual std::vector<std::shared_ptr<IDataSource>> DataSources() const = 0;

    // ---- Guarded walks: every source is called; failures are collected and thrown afterwards as one
    // AggregateException "One or more exceptions occurred in method '<name>'." with them in walk order. A
    // change of the hub during the walk ends it with InvalidOperationException (not collected).
    virtual void SaveAll() = 0;
    /// A source whose save fails keeps its model loaded, and counts as a failure.
    virtual void CloseAll(bool save) = 0;
    virtual void DeleteAll() = 0;
};

}  // namespace host
