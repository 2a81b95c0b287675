/*
 * Registers data sources under their identifiers and runs save, close or delete over all of them.
 * The bulk operations share Walk, which lets each source have its turn even when an earlier one
 * throws and reports the failures together at the end. Changes to the set of sources raise
 * version_, by which Walk notices that an operation altered the hub.
 */
#include "host/storage/DataSourceHub.h"

#include <exception>

#include "platform/lang/Exceptions.h"

namespace host {

void DataSourceHub::Add(std::shared_ptr<IDataSource> dataSource) {
    if (!dataSource) throw lang::ArgumentNullException("dataSource");
    // Refers to a string inside the source, which stays put when the pointer is moved into the map
    // below.
    const std::string& id = dataSource->Identifier();
    if (dataSources_.count(id))
        throw lang::ArgumentException("An item with the same key has already been added. Key: " + id);
    dataSources_.emplace(id, std::move(dataSource));
    ++version_;
}

// Compares the object, not just the name: another source under the same identifier does not count.
// Remove by pointer relies on this, so an old source can't take out its successor.
bool DataSourceHub::Contains(const IDataSource& dataSource) const {
    auto it = dataSources_.find(dataSource.Identifier());
    return it != dataSources_.end() && it->second.get() == &dataSource;
}

bool DataSourceHub::Remove(const std::string& identifier) {
    // Removing nothing leaves the version alone, so it doesn't disturb a running walk.
    if (!dataSources_.erase(identifier)) return false;
    ++version_;
    return true;
}

bool DataSourceHub::Remove(const std::shared_ptr<IDataSource>& dataSource) {
    if (!dataSource || !Contains(*dataSource)) return false;
    return Remove(dataSource->Identifier());
}

std::shared_ptr<IDataSource> DataSourceHub::GetDataSource(const std::string& identifier) const {
    auto it = dataSources_.find(identifier);
    return it == dataSources_.end() ? nullptr : it->second;
}

// Unlike std::map's operator, a missing key throws and inserts nothing.
std::shared_ptr<IDataSource> DataSourceHub::operator[](const std::string& identifier) const {
    auto it = dataSources_.find(identifier);
    if (it == dataSources_.end())
        throw lang::KeyNotFoundException("The given key '" + identifier +
                                         "' was not present in the dictionary.");
    return it->second;
}

void DataSourceHub::Clear() {
    // Only lets go of the sources; Save and Close are not called.
    dataSources_.clear();
    ++version_;
}

std::vector<std::shared_ptr<IDataSource>> DataSourceHub::DataSources() const {
    std::vector<std::shared_ptr<IDataSource>> out;
    out.reserve(dataSources_.size());
    for (const auto& [id, source] : dataSources_) out.push_back(source);
    return out;
}

void DataSourceHub::Walk(const char* method, const std::function<void(IDataSource&)>& operation) {
    const uint64_t version = version_;
    std::vector<std::exception_ptr> errors;
    // Walks a copy of the list, so an operation that changes the map can't invalidate the loop,
    // and a source it removes lives until the walk ends.
    for (const std::shared_ptr<IDataSource>& source : DataSources()) {
        try {
            operation(*source);
        } catch (...) {
            errors.push_back(std::current_exception());
        }
        // Tested after each source, the last included: if the version was 3 at the start and an
        // operation adds a source, it is 4 here and the walk stops at once.
        if (version_ != version)
            throw lang::InvalidOperationException(
                "Collection was modified; enumeration operation may not execute.");
    }
    if (!errors.empty())
        throw lang::AggregateException(
            std::string("One or more exceptions occurred in method '") + method + "'.", std::move(errors));
}

void DataSourceHub::SaveAll() {
    // Gathers exceptions only. A false from Save is not reported; a source with nothing loaded
    // gives it too.
    Walk("SaveAll", [](IDataSource& source) { source.Save(); });
}

void DataSourceHub::CloseAll(bool save) {
    Walk("CloseAll", [save](IDataSource& source) {
        // Turns a refused close into an exception so that Walk can gather it. If b of a, b and c
        // fails, a and c are still closed.
        if (!source.Close(save))
            throw lang::IOException("Failed to save data source '" + source.Identifier() +
                                    "' while closing it; its model stays loaded.");
    });
}

void DataSourceHub::DeleteAll() {
    // The sources stay registered afterwards.
    Walk("DeleteAll", [](IDataSource& source) { source.Delete(); });
}

}  // namespace host
