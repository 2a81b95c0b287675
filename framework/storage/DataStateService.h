#pragma once
// The data state service: a DataState tree in memory, each path mirrored to the preference key of the same
// text (full stops included, no prefix). A path is read from the store the first time it is asked for and
// written whenever it is set with write-through; the store saves when it next saves.
//
// Stored forms by the value's type: int32_t, float and std::string as the store's own; bool as 1 or 0
// (true only for 1); a date-time (whenever the value is one, also through lang::ObjectPtr) as
// CustomPlayerPrefs writes dates; anything else as JSON of the outside library
// (framework/json/PlatformJson.h), read back without a second reader. A stored date that is not a decimal
// integer, or JSON that does not read as the type, throws to the caller of Get and leaves the tree unchanged.
//
// The game shell reads the text at "placement" (PlacementPath) with the default "no_placement_specified".
// Not synchronised: one thread at a time.

#include <functional>
#include <memory>
#include <string_view>

#include "framework/services/IInitializableService.h"
#include "framework/storage/DataState.h"
#include "framework/storage/IDataStateService.h"

namespace framework {

class DataStateService : public IInitializableService,
                         public IDataStateService,
                         public std::enable_shared_from_this<DataStateService> {
  public:
    static constexpr std::string_view PlacementPath = "placement";
    static constexpr std::string_view NoPlacementSpecified = "no_placement_specified";

    /// The service callers share: the one the start-up made, else the one the shared container serves, else
    /// one made here on first use, registered in the shared container under IDataStateService and kept.
    static std::shared_ptr<IDataStateService> Instance();

    /// The start-up step (order -667, bound under IDataStateService): when `container` has no
    /// IDataStateService yet, this service (owned by a std::shared_ptr) becomes Instance(); then
    /// `onCompleteCallback` runs when given. It never reports an error.
    void InitializeService(host::IServiceContainer& container, CompleteCallback onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

    void Remove(std::string_view path) override;
    void AddListener(std::string_view valueName, DataState::Callback callback) override;
    void RemoveListener(std::string_view valueName) override;
    DataState::StateValue GetValue(std::string_view path, DataState::StateValue defaultValue) override;
    bool TryGetValue(std::string_view path, DataState::StateValue& value) override;
    void SetValue(std::string_view path, DataState::StateValue value, bool writeToPrefs) override;

    /// Forgets Instance(), as at process start (for the framework's static reset between tests).
    static void ResetInstance();

  private:
    static void WritePrefs(std::string_view path, const DataState::StateValue& value);
    static DataState::StateValue ReadPrefs(std::string_view path, const DataState::StateValue& defaultValue);

    DataState state_;
};

void DescribeType(lang::TypeBuilder<DataStateService>& t);

}  // namespace framework
