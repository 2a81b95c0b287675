#pragma once
// One data model kept in one place of storage: loaded into memory on request, saved back as often as
// wanted, closed (optionally saving) to unload it. The model's type is known at run time (DataModelType);
// GetDataModel<T> reads it typed. Main thread.

#include <memory>
#include <string>

#include "host/storage/DataModel.h"
#include "platform/lang/Type.h"

namespace host {

class IDataSource {
  public:
    virtual ~IDataSource() = default;
    virtual const std::string& Identifier() const = 0;
    /// The loaded model, or null.
    virtual std::shared_ptr<DataModel> GetDataModel() const = 0;
    template <class T>
    std::shared_ptr<T> GetDataModel() const {
        return std::dynamic_pointer_cast<T>(GetDataModel());
    }
    virtual const lang::Type& DataModelType() const = 0;
    virtual bool IsLoaded() const = 0;
    /// Whether storage holds a copy of the model.
    virtual bool IsExists() = 0;
    /// Reads the model from storage, or makes a new one when storage holds nothing; nothing when loaded.
    virtual void Load() = 0;
    /// Writes the loaded model; false when none is loaded or writing failed.
    virtual bool Save() = 0;
    /// Removes the stored copies; the model in memory stays loaded.
    virtual void Delete() = 0;
    /// Unloads the model, saving it first when `save`. False when that save failed: the model stays loaded.
    virtual bool Close(bool save) = 0;
};

void DescribeType(lang::TypeBuilder<IDataSource>& t);

}  // namespace host
