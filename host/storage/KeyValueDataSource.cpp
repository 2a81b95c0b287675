/*
 * Moves a model between memory and a single storage key by way of one string. Loading fetches the
 * text and hands it to the serializer; saving builds the whole text first and touches the storage
 * only once that has worked. Both log exceptions and turn them into an empty or false result, and
 * no state is kept between calls beyond what the constructor sets.
 */
#include "host/storage/KeyValueDataSource.h"

#include "host/TypeNameHelper.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace host {

KeyValueDataSource::KeyValueDataSource(const lang::Type& modelType, std::string identifier, std::string key,
                                       std::shared_ptr<IKeyValueStorage> storage,
                                       std::shared_ptr<ISerializer> serializer)
    : DataSourceBase(modelType, std::move(identifier)),
      key_(std::move(key)),
      serializer_(std::move(serializer)),
      storage_(std::move(storage)) {
    if (IsBlank(key_)) throw lang::ArgumentNullException("key");
    if (!storage_) throw lang::ArgumentNullException("storage");
    if (!serializer_) throw lang::ArgumentNullException("serializer");
}

bool KeyValueDataSource::IsExists() {
    return storage_->ContainsKey(key_);
}

// Reads the storage afresh on each call and leaves the loaded model alone.
std::shared_ptr<DataModel> KeyValueDataSource::Peek() {
    return ToDetachedModel(LoadDataModel());
}

void KeyValueDataSource::Delete() {
    storage_->Remove(key_);
}

lang::ObjectPtr KeyValueDataSource::LoadDataModel() {
    try {
        std::string value;
        // A missing key is the normal first-run case, so it returns without logging.
        if (!storage_->TryGetValue(key_, value)) return {};
        lang::ObjectPtr data;
        // The text form is tried first because the storage holds text; the stream form is the
        // fallback for serializers without one.
        if (TryDeserializeAsString(*serializer_, value, data, DataModelType()) ||
            TryDeserializeAsStream(*serializer_, value, data, DataModelType()))
            return data;
        lang::Log::Error(LogCategory,
                         "Unsupported serializer type: " + TypeNameHelper::GetFullNameOf(*serializer_));
    } catch (const lang::ArgumentNullException& e) {
        // The specific handlers must precede the std::exception one, since handlers are tried in
        // order and the broad one would take their errors.
        LogFailure("Failed to get data. Key is null", e);
    } catch (const lang::KeyNotFoundException& e) {
        LogFailure("Failed to get data by key '" + key_ + "'", e);
    } catch (const std::exception& e) {
        LogFailure("Failed to deserialize object from data by key '" + key_ + "'. See below for details.", e);
    }
    return {};
}

bool KeyValueDataSource::SaveDataModel(const std::shared_ptr<DataModel>& model) {
    try {
        const lang::ObjectPtr data = lang::ObjectPtr(model).ToRuntimeType();
        std::string text;
        if (!TrySerializeAsString(*serializer_, text, data) &&
            !TrySerializeAsStream(*serializer_, text, data)) {
            lang::Log::Error(LogCategory,
                             "Unsupported serializer type: '" + TypeNameHelper::GetFullNameOf(*serializer_));
            return false;
        }
        // A store that cannot keep the text must not be reported as saved.
        if (!storage_->Set(key_, text) || !storage_->Save()) {
            lang::Log::Error(LogCategory, "Failed to save data for key '" + key_ + "'.");
            return false;
        }
        return true;
    } catch (const lang::ArgumentNullException& e) {
        LogFailure("Failed to set data. Key is null.", e);
    } catch (const std::exception& e) {
        LogFailure("Failed to serialize object for key '" + key_ + "'. See below for details.", e);
    }
    return false;
}

}  // namespace host
