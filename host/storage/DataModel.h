#pragma once
// The base of every stored record. A model derives from it, has a parameterless constructor and declares
// its stored fields to the type registry (only registered fields are stored):
//
//     class Profile : public host::DataModel {
//       public:
//         int32_t level = 1;
//         std::vector<std::string> badges;
//     };
//     void DescribeType(lang::TypeBuilder<Profile>& t) {
//         t.Named("Game.Profile").Base<host::DataModel>().Field("level", &Profile::level).Field("badges",
//         ...);
//     }
//
// The data source that loaded a model is kept with it (not stored), so the model can save and close itself.

#include <memory>

namespace lang {
template <class T>
class TypeBuilder;
}

namespace host {

class IDataSource;

class DataModel {
  public:
    virtual ~DataModel() = default;

    /// After the model was read from storage or made new, before it is attached to its data source.
    virtual void OnAfterLoad() {}
    /// Before each save.
    virtual void OnBeforeSave() {}
    /// Saves and unloads the model through its data source. False when saving failed: the model then stays
    /// loaded, so nothing is lost. True (nothing to do) without a data source.
    virtual bool Close();
    /// Saves through its data source; false when it has none or saving failed.
    bool Save();

    /// The data source that loaded it; null for a model made by hand or whose source is gone.
    std::shared_ptr<IDataSource> GetDataSource() const { return dataSource_.lock(); }

  private:
    friend class DataSourceBase;
    std::weak_ptr<IDataSource> dataSource_;
};

void DescribeType(lang::TypeBuilder<DataModel>& t);

}  // namespace host
