/*
 * Keeps at most one model in memory per source and moves it between that memory and whatever
 * LoadDataModel and SaveDataModel reach. A source owns its model through dataModel_, while the
 * model points back weakly, so the two never keep each other alive; DataModel's own Save and Close
 * go back through that link. The adapters below fit a serializer to a stream or to a string: a
 * kind of storage can try one form and, on false, the other. The conversion step that checks a
 * stored object against the model type is here too.
 */
#include "host/storage/DataSourceBase.h"

#include <algorithm>
#include <cctype>

#include "host/Base64Convert.h"
#include "host/MemoryStream.h"
#include "host/TextEncoding.h"
#include "host/serialization/ISerializer.h"
#include "host/storage/DataSourceUtilities.h"
#include "host/storage/StorageTypes.h"
#include "platform/lang/Exceptions.h"
#include "platform/lang/Log.h"

namespace host {
namespace {

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> BytesOf(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

// True for an empty text as well, since all_of over nothing is true. The lambda takes unsigned
// char because isspace is undefined for negative values, which bytes above 127 can be as plain
// char.
bool DataSourceBase::IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void DataSourceBase::LogFailure(const std::string& message, const std::exception& error) {
    lang::Log::Error(LogCategory, message);
    lang::Log::Error(LogCategory, error.what());
}

// The type is kept by reference, so it must outlive the source. Refusing a type without a
// parameterless constructor here is what lets MakeModel call CreateInstance later without a check.
DataSourceBase::DataSourceBase(const lang::Type& modelType, std::string identifier)
    : modelType_(modelType), identifier_(std::move(identifier)) {
    RegisterStorageTypes();
    if (!modelType.IsAssignableTo(lang::TypeOf<DataModel>()) || !modelType.DefaultConstructor())
        throw lang::ArgumentException(
            "A data model type derives from DataModel and has a parameterless "
            "constructor; '" +
                modelType.DisplayName() + "' does not.",
            "modelType");
    // Reads the member, since the parameter was moved from above.
    if (IsBlank(identifier_)) identifier_ = DataSourceUtilities::GetIdentifierFromType(modelType);
}

// With no stored data this makes a fresh model, so a first start works like any other load. Data
// of a wrong type throws instead of being replaced by a fresh model.
std::shared_ptr<DataModel> DataSourceBase::MakeModel(const lang::ObjectPtr& data) const {
    std::shared_ptr<DataModel> model = DataSourceUtilities::ConvertToDataModel(data, modelType_);
    if (!model) model = modelType_.CreateInstance().As<DataModel>();
    model->OnAfterLoad();
    return model;
}

// Unlike MakeModel, no data gives null here, so the caller can tell an empty storage from a stored
// model.
std::shared_ptr<DataModel> DataSourceBase::ToDetachedModel(const lang::ObjectPtr& data) const {
    std::shared_ptr<DataModel> model = DataSourceUtilities::ConvertToDataModel(data, modelType_);
    if (model) model->OnAfterLoad();
    return model;
}

void DataSourceBase::Load() {
    if (dataModel_) return;
    std::weak_ptr<DataSourceBase> self = weak_from_this();
    // Checked before storage is read: without an owning shared pointer there is no weak link to
    // give to the model.
    if (self.expired())
        throw lang::InvalidOperationException(
            "A data source is held by a std::shared_ptr; make it with std::make_shared.");
    // May throw from reading, converting or OnAfterLoad. dataModel_ is set only at the end, so the
    // source then still counts as not loaded and Load can be called again.
    std::shared_ptr<DataModel> model = MakeModel(LoadDataModel());
    model->dataSource_ = std::static_pointer_cast<IDataSource>(self.lock());
    dataModel_ = std::move(model);
}

bool DataSourceBase::Save() {
    if (!dataModel_) return false;
    // This copy keeps the model alive through the save, even if its OnBeforeSave closes the
    // source.
    std::shared_ptr<DataModel> model = dataModel_;
    model->OnBeforeSave();
    return SaveDataModel(model);
}

bool DataSourceBase::Close(bool save) {
    if (!dataModel_) return true;
    // An unsaved model must not be dropped: keep it loaded and report the failure.
    if (save && !Save()) return false;
    // Drops only the source's own hold. Code that still has the model can use it, but its Save
    // then answers false, as nothing is loaded here.
    dataModel_.reset();
    return true;
}

// ============================================================================================ adapters

bool DataSourceBase::TrySerializeAsStream(ISerializer& serializer, Stream& stream,
                                          const lang::ObjectPtr& data) {
    auto* s = dynamic_cast<IStreamSerializer*>(&serializer);
    if (!s) return false;
    s->Serialize(stream, data);
    return true;
}

bool DataSourceBase::TrySerializeAsString(ISerializer& serializer, Stream& stream,
                                          const lang::ObjectPtr& data) {
    auto* s = dynamic_cast<IStringSerializer*>(&serializer);
    if (!s) return false;
    // The whole text is made before the first write, so a failing serializer puts nothing into the
    // stream.
    std::string text = s->Serialize(data);
    try {
        WriteAll(stream, BytesOf(text));
        stream.Flush();
    } catch (...) {
        // Closes the stream on a failed write too, then passes the error on.
        stream.Dispose();
        throw;
    }
    stream.Dispose();
    return true;
}

bool DataSourceBase::TrySerializeAsStream(ISerializer& serializer, std::string& text,
                                          const lang::ObjectPtr& data) {
    auto* s = dynamic_cast<IStreamSerializer*>(&serializer);
    if (!s) {
        text.clear();
        return false;
    }
    MemoryStream buffer;
    s->Serialize(buffer, data);
    // A string can't hold raw bytes reliably as text, so they become base64: the bytes 1, 2, 3
    // give "AQID". That adds about a third to the size.
    text = Base64Convert::ToBase64String(buffer.Bytes());
    return true;
}

bool DataSourceBase::TrySerializeAsString(ISerializer& serializer, std::string& text,
                                          const lang::ObjectPtr& data) {
    auto* s = dynamic_cast<IStringSerializer*>(&serializer);
    if (!s) {
        text.clear();
        return false;
    }
    text = s->Serialize(data);
    return true;
}

bool DataSourceBase::TryDeserializeAsStream(ISerializer& serializer, Stream& stream, lang::ObjectPtr& data,
                                            const lang::Type& type) {
    auto* s = dynamic_cast<IStreamSerializer*>(&serializer);
    // Cleared before the kind is checked, so a false answer never leaves an older object in
    // `data`.
    data = nullptr;
    if (!s) return false;
    data = s->Deserialize(stream, type);
    return true;
}

bool DataSourceBase::TryDeserializeAsString(ISerializer& serializer, Stream& stream, lang::ObjectPtr& data,
                                            const lang::Type& type) {
    auto* s = dynamic_cast<IStringSerializer*>(&serializer);
    data = nullptr;
    if (!s) return false;
    std::vector<uint8_t> bytes;
    try {
        bytes = ReadToEnd(stream);
    } catch (...) {
        stream.Dispose();
        throw;
    }
    // The bytes are in memory by now, so the stream is closed before parsing; text that fails to
    // parse throws with the stream already closed.
    stream.Dispose();
    data = s->Deserialize(TextEncoding::DecodeText(bytes), type);
    return true;
}

bool DataSourceBase::TryDeserializeAsStream(ISerializer& serializer, const std::string& text,
                                            lang::ObjectPtr& data, const lang::Type& type) {
    auto* s = dynamic_cast<IStreamSerializer*>(&serializer);
    data = nullptr;
    if (!s) return false;
    // Undoes the base64 step of the string form of TrySerializeAsStream; the two must change
    // together.
    MemoryStream buffer(Base64Convert::FromBase64String(text));
    data = s->Deserialize(buffer, type);
    return true;
}

bool DataSourceBase::TryDeserializeAsString(ISerializer& serializer, const std::string& text,
                                            lang::ObjectPtr& data, const lang::Type& type) {
    auto* s = dynamic_cast<IStringSerializer*>(&serializer);
    data = nullptr;
    if (!s) return false;
    data = s->Deserialize(text, type);
    return true;
}

// ============================================================================================ model

bool DataModel::Close() {
    // Locking keeps the source alive during the call. Closing may release the last pointer to this
    // model, so no member is touched afterwards.
    std::shared_ptr<IDataSource> source = dataSource_.lock();
    return source ? source->Close(true) : true;
}

bool DataModel::Save() {
    std::shared_ptr<IDataSource> source = dataSource_.lock();
    return source && source->Save();
}

std::shared_ptr<DataModel> DataSourceUtilities::ConvertToDataModel(const lang::ObjectPtr& data,
                                                                   const lang::Type& modelType) {
    // No data is a normal case and gives null; only data of another type is an error.
    if (!data) return nullptr;
    lang::ObjectPtr model = data.CastTo(modelType);
    if (!model)
        throw lang::InvalidCastException("The type if data '" + data.RuntimeType()->FullName() +
                                         "' doesn't match expected type of data model '" +
                                         modelType.FullName() + "'");
    return model.As<DataModel>();
}

// Registers no field, which keeps the link to the source out of the stored data.
void DescribeType(lang::TypeBuilder<DataModel>& t) {
    t.Named("Modules.Brakken.Storage.DataModel");
}

void DescribeType(lang::TypeBuilder<IDataSource>& t) {
    t.Named("Modules.Brakken.Storage.IDataSource").AsInterface();
}

}  // namespace host
