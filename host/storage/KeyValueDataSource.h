#pragma once
// One data model as one text under one key of a key-value storage. The text is the serializer's text form
// (compact JSON with the JSON serializer), or the base64 of what a stream serializer writes. Every save
// also saves the storage, so with the preference store each save reaches the disk; Delete does not save.
//
// Failures are logged, each followed by the error itself, and answered with nothing (read: "Failed to
// deserialize object from data by key '<key>'. See below for details." for a bad value, which stays stored
// until the next save) or false (save: "Failed to serialize object for key '<key>'. See below for
// details.", or "Failed to save data for key '<key>'." when the storage could not keep the text). None
// reaches the caller. Main thread.

#include <memory>
#include <string>

#include "host/serialization/ISerializer.h"
#include "host/storage/DataSourceBase.h"
#include "host/storage/IKeyValueStorage.h"

namespace host {

class KeyValueDataSource final : public DataSourceBase {
  public:
    /// In this order: an empty or blank key throws ArgumentNullException "key", a null storage "storage", a
    /// null serializer "serializer". An empty identifier becomes the model's simple name.
    KeyValueDataSource(const lang::Type& modelType, std::string identifier, std::string key,
                       std::shared_ptr<IKeyValueStorage> storage, std::shared_ptr<ISerializer> serializer);
    template <class T>
    static std::shared_ptr<KeyValueDataSource> Create(std::string identifier, std::string key,
                                                      std::shared_ptr<IKeyValueStorage> storage,
                                                      std::shared_ptr<ISerializer> serializer) {
        return std::make_shared<KeyValueDataSource>(lang::TypeOf<T>(), std::move(identifier), std::move(key),
                                                    std::move(storage), std::move(serializer));
    }

    const std::string& Key() const { return key_; }
    ISerializer& Serializer() const { return *serializer_; }
    IKeyValueStorage& Storage() const { return *storage_; }

    /// Whether the storage holds the key.
    bool IsExists() override;
    /// The stored model, with OnAfterLoad called, attached to nothing; null when there is none.
    std::shared_ptr<DataModel> Peek();
    /// Removes the key without saving the storage; the loaded model stays loaded.
    void Delete() override;

  protected:
    lang::ObjectPtr LoadDataModel() override;
    bool SaveDataModel(const std::shared_ptr<DataModel>& model) override;

  private:
    std::string key_;
    std::shared_ptr<ISerializer> serializer_;
    std::shared_ptr<IKeyValueStorage> storage_;
};

}  // namespace host
