#pragma once
// What every data source shares: the load, save and close protocol over the two steps a kind of storage
// supplies (LoadDataModel, SaveDataModel), and the serializer adapters the kinds use. Data sources are held
// by std::shared_ptr (their models refer back to them weakly); make them with std::make_shared.
//
//   Load   nothing when loaded; else LoadDataModel, checked against the model type; a new model when that
//          gives nothing; the model's OnAfterLoad; the model is attached to this source and kept.
//   Save   false when nothing is loaded; else the model's OnBeforeSave, then SaveDataModel.
//   Close  nothing when nothing is loaded; else Save when asked, and the model is unloaded only when that
//          save succeeded (the model keeps its link to this source).

#include <exception>
#include <memory>
#include <string>

#include "host/Stream.h"
#include "host/storage/IDataSource.h"

namespace host {

class ISerializer;

class DataSourceBase : public IDataSource, public std::enable_shared_from_this<DataSourceBase> {
  public:
    const std::string& Identifier() const override { return identifier_; }
    std::shared_ptr<DataModel> GetDataModel() const override { return dataModel_; }
    using IDataSource::GetDataModel;
    const lang::Type& DataModelType() const override { return modelType_; }
    bool IsLoaded() const override { return dataModel_ != nullptr; }
    void Load() override;
    bool Save() override;
    bool Close(bool save) override;

    /// Log category of every data source line.
    static constexpr const char* LogCategory = "Storage";

  protected:
    /// `modelType` must derive from DataModel and have a parameterless constructor (ArgumentException
    /// otherwise). An empty or blank identifier becomes the model type's simple name.
    DataSourceBase(const lang::Type& modelType, std::string identifier);

    /// The stored object, or empty when there is nothing to load (failures are the kind's to log).
    virtual lang::ObjectPtr LoadDataModel() = 0;
    /// Writes the model; false when that failed (logged by the kind).
    virtual bool SaveDataModel(const std::shared_ptr<DataModel>& model) = 0;

    /// Empty or only white space (identifiers, paths and keys).
    static bool IsBlank(const std::string& text);
    /// The kinds' failure report: their message, then the error's own text, in the storage log category.
    static void LogFailure(const std::string& message, const std::exception& error);

    /// The model made as Load makes it, for looks at storage that attach nothing (Peek).
    std::shared_ptr<DataModel> ToDetachedModel(const lang::ObjectPtr& data) const;

    // ---- Serializer adapters: each answers false, doing nothing, when the serializer is not of the kind it
    // needs; failures of the serializer or of base64 pass to the caller.
    /// Stream serializer into the stream (which the serializer closes).
    static bool TrySerializeAsStream(ISerializer& serializer, Stream& stream, const lang::ObjectPtr& data);
    /// Text serializer; its text into the stream as UTF-8 without a byte-order mark, then the stream is
    /// closed.
    static bool TrySerializeAsString(ISerializer& serializer, Stream& stream, const lang::ObjectPtr& data);
    /// Stream serializer into memory; `text` is the bytes in standard base64.
    static bool TrySerializeAsStream(ISerializer& serializer, std::string& text, const lang::ObjectPtr& data);
    /// Text serializer; `text` is its text.
    static bool TrySerializeAsString(ISerializer& serializer, std::string& text, const lang::ObjectPtr& data);
    static bool TryDeserializeAsStream(ISerializer& serializer, Stream& stream, lang::ObjectPtr& data,
                                       const lang::Type& type);
    /// Reads the stream to its end as text (UTF-8 unless a byte-order mark says otherwise), closes it, then
    /// deserialises the text.
    static bool TryDeserializeAsString(ISerializer& serializer, Stream& stream, lang::ObjectPtr& data,
                                       const lang::Type& type);
    /// Decodes the base64 text, then deserialises the bytes.
    static bool TryDeserializeAsStream(ISerializer& serializer, const std::string& text,
                                       lang::ObjectPtr& data, const lang::Type& type);
    static bool TryDeserializeAsString(ISerializer& serializer, const std::string& text,
                                       lang::ObjectPtr& data, const lang::Type& type);

  private:
    std::shared_ptr<DataModel> MakeModel(const lang::ObjectPtr& data) const;

    const lang::Type& modelType_;
    std::string identifier_;
    std::shared_ptr<DataModel> dataModel_;
};

}  // namespace host
