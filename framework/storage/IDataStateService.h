#pragma once
// Values addressed by dot paths, kept in memory (framework/storage/DataState.h) and mirrored one path per
// preference key (framework/storage/DataStateService.h). Get it from the service container or through
// DataStateService::Instance().

#include <string_view>
#include <utility>

#include "framework/storage/DataState.h"
#include "platform/lang/Type.h"

namespace framework {

class IDataStateService {
  public:
    virtual ~IDataStateService() = default;

    /// The value at the path; the first time a path is asked for, it is read from its preference key
    /// (`defaultValue` when the key is absent) and put into the tree, which tells the path's listeners.
    template <class T>
    T Get(std::string_view path, T defaultValue = T{}) {
        return GetValue(path, DataState::StateValue::Of<T>(std::move(defaultValue))).template As<T>();
    }
    /// Asks the tree only: a stored value never read or set in this process gives false.
    template <class T>
    bool TryGet(std::string_view path, T& value) {
        DataState::StateValue v = DataState::StateValue::Zero<T>();
        const bool found = TryGetValue(path, v);
        value = v.As<T>();
        return found;
    }
    /// Sets the value in the tree (telling the path's listeners); with `writeToPrefs` it is written to the
    /// path's key first (without saving the store). A value of another type than the tree holds at the path
    /// throws lang::InvalidCastException before anything is written.
    template <class T>
    void Set(std::string_view path, T value, bool writeToPrefs = true) {
        SetValue(path, DataState::StateValue::Of<T>(std::move(value)), writeToPrefs);
    }
    /// Deletes the path's key (without saving) and the tree's value and node of that name; listeners are not
    /// told.
    virtual void Remove(std::string_view path) = 0;
    virtual void AddListener(std::string_view valueName, DataState::Callback callback) = 0;
    virtual void RemoveListener(std::string_view valueName) = 0;

    // The type-erased operations the templates call.
    virtual DataState::StateValue GetValue(std::string_view path, DataState::StateValue defaultValue) = 0;
    /// `value` comes in as the asked type's zero.
    virtual bool TryGetValue(std::string_view path, DataState::StateValue& value) = 0;
    virtual void SetValue(std::string_view path, DataState::StateValue value, bool writeToPrefs) = 0;
};

void DescribeType(lang::TypeBuilder<IDataStateService>& t);

}  // namespace framework
