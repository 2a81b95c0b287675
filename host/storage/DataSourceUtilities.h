#pragma once
// Names and checks the data sources share.

#include <memory>
#include <string>

#include "host/storage/DataModel.h"
#include "platform/lang/Type.h"

namespace host {

class DataSourceUtilities {
  public:
    /// The model type's simple name, without its namespace ("Profile" for "Game.Profile").
    static std::string GetIdentifierFromType(const lang::Type& modelType) { return modelType.Name(); }
    template <class T>
    static std::string GetIdentifierFromType() {
        return GetIdentifierFromType(lang::TypeOf<T>());
    }
    /// "<identifier>.dat".
    static std::string GetPathFromIdentifier(const std::string& identifier) { return identifier + ".dat"; }
    /// Null stays null; an object of `modelType` is that model; anything else throws InvalidCastException
    /// "The type if data '{0}' doesn't match expected type of data model '{1}'".
    static std::shared_ptr<DataModel> ConvertToDataModel(const lang::ObjectPtr& data,
                                                         const lang::Type& modelType);
};

}  // namespace host
