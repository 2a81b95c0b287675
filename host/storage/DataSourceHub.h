/*
 * Declares a registry that shares ownership of its sources: one stays alive at least as long as it
 * is registered, and look-ups hand out further shared pointers.
 */
#pragma once
// The data sources of a storage service, by identifier (walked in identifier order). Main thread; no locks.

#include <cstdint>
#include <functional>
#include <map>

#include "host/storage/IDataSourceHub.h"

namespace host {

class DataSourceHub final : public IDataSourceHub {
  public:
    void Add(std::shared_ptr<IDataSource> dataSource) override;
    bool Contains(const std::string& identifier) const override {
        return dataSources_.count(identifier) != 0;
    }
    bool Contains(const IDataSource& dataSource) const override;
    bool Remove(const std::string& identifier) override;
    bool Remove(const std::shared_ptr<IDataSource>& dataSource) override;
    std::shared_ptr<IDataSource> GetDataSource(const std::string& identifier) const override;
    std::shared_ptr<IDataSource> operator[](const std::string& identifier) const override;
    void Clear() override;
    size_t Count() const override { return dataSources_.size(); }
    std::vector<std::shared_ptr<IDataSource>> DataSources() const override;
    void SaveAll() override;
    void CloseAll(bool save) override;
    void DeleteAll() override;

  private:
    // Calls the operation on each source. `method` serves only for the text of the
    // AggregateException.
    void Walk(const char* method, const std::function<void(IDataSource&)>& operation);

    // The key is a copy of the identifier taken by Add, so a source's identifier must not change
    // while it is registered.
    std::map<std::string, std::shared_ptr<IDataSource>> dataSources_;
    // Compared only for equality, to detect changes during Walk; any new method that alters the
    // map must raise it.
    uint64_t version_ = 0;
};

}  // namespace host
