/*
 * Answers reads from the in-memory tree and turns to the preference store on a miss, so the first
 * read of a path fills the tree and later ones stay in memory. GetValue goes through ReadPrefs and
 * a write-through SetValue through WritePrefs; the two must agree on the stored form of each type,
 * so a change to one needs its match in the other. Callers share one object through a static slot
 * that Instance() or InitializeService fills and ResetInstance empties.
 */
#include "framework/storage/DataStateService.h"

#include "framework/json/PlatformJson.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/Services.h"
#include "framework/storage/CustomPlayerPrefs.h"
#include "framework/util/StaticState.h"
#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/lang/DateTime.h"

namespace framework {
namespace {

std::shared_ptr<IDataStateService>& TheInstance() {
    static std::shared_ptr<IDataStateService> instance;
    StaticState::Register(&DataStateService::ResetInstance);
    return instance;
}

// Compares the type descriptors by address. A reference never matches, so a
// std::shared_ptr<int32_t> or an int32_t held in a lang::ObjectPtr is handled as JSON, not as the
// store's own integer.
template <class T>
bool Is(const DataState::StateValue& v) {
    return !v.IsReference() && &v.Type() == &lang::TypeOf<T>();
}

}  // namespace

std::shared_ptr<IDataStateService> DataStateService::Instance() {
    std::shared_ptr<IDataStateService>& instance = TheInstance();
    if (instance) return instance;
    instance = Services::GetService<IDataStateService>();
    if (!instance) {
        auto made = std::make_shared<DataStateService>();
        // The slot is filled before the registration, so a call to Instance() made while
        // registering finds this object and does not make a second one.
        instance = made;
        Services::CreateServiceSingleton<IDataStateService, DataStateService>(std::move(made));
    }
    return instance;
}

// Empties the slot only: holders of the old pointer keep it alive, and the next Instance() asks
// Services again before making a new one.
void DataStateService::ResetInstance() {
    TheInstance().reset();
}

void DataStateService::InitializeService(host::IServiceContainer& container,
                                         CompleteCallback onCompleteCallback, ErrorCallback) {
    // A slot that is already filled is kept, so callers that took Instance() before this step go
    // on sharing one tree. The completion callback runs either way.
    if (!container.GetService<IDataStateService>() && !TheInstance()) TheInstance() = shared_from_this();
    if (onCompleteCallback) onCompleteCallback();
}

DataState::StateValue DataStateService::GetValue(std::string_view path, DataState::StateValue defaultValue) {
    DataState::StateValue value =
        DataState::StateValue::ZeroOf(defaultValue.Type(), defaultValue.IsReference());
    if (state_.TryGetValue(path, value)) return value;
    // A default goes into the tree too, but not into the store: with no key, a read with default 5
    // puts 5 in the tree, and a later read with default 7 still gives 5.
    state_.SetValue(path, ReadPrefs(path, defaultValue));
    // Read again from the tree, because a listener told by SetValue may have set the path to
    // something else.
    state_.TryGetValue(path, value);
    return value;
}

bool DataStateService::TryGetValue(std::string_view path, DataState::StateValue& value) {
    return state_.TryGetValue(path, value);
}

void DataStateService::SetValue(std::string_view path, DataState::StateValue value, bool writeToPrefs) {
    // Without write-through the store keeps its old text: this process reads the new value from
    // the tree, the next one the old value from the store.
    if (writeToPrefs) {
        // The tree's type check first, so a refused value never reaches the store.
        DataState::StateValue current = DataState::StateValue::ZeroOf(value.Type(), value.IsReference());
        // The result is not needed; the call is made for the exception it throws when the types do
        // not fit.
        state_.TryGetValue(path, current);
        WritePrefs(path, value);
    }
    state_.SetValue(path, std::move(value));
}

// Only this path's key is deleted, while the tree loses the whole node: after removing "a", a
// stored "a.b" is read back from its own key when next asked for.
void DataStateService::Remove(std::string_view path) {
    engine::PlayerPrefs::DeleteKey(path);
    state_.Remove(path);
}

void DataStateService::AddListener(std::string_view valueName, DataState::Callback callback) {
    state_.AddListener(valueName, std::move(callback));
}

void DataStateService::RemoveListener(std::string_view valueName) {
    state_.RemoveListener(valueName);
}

void DataStateService::WritePrefs(std::string_view path, const DataState::StateValue& value) {
    const lang::ObjectPtr object = value.Object().ToRuntimeType();
    // Tests the object's own type, not the declared one, so a date held in a lang::ObjectPtr is
    // found here and does not end up as JSON.
    if (object && object.PointerType() == &lang::TypeOf<lang::DateTime>()) {
        CustomPlayerPrefs::SetDateTime(path, *object.As<lang::DateTime>());
    } else if (Is<int32_t>(value)) {
        CustomPlayerPrefs::SetInt(path, *object.As<int32_t>());
    } else if (Is<float>(value)) {
        CustomPlayerPrefs::SetFloat(path, *object.As<float>());
    } else if (Is<std::string>(value)) {
        CustomPlayerPrefs::SetString(path, *object.As<std::string>());
    } else if (Is<bool>(value)) {
        CustomPlayerPrefs::SetBool(path, *object.As<bool>());
    } else if (!object) {
        // The text is valid JSON, so ReadPrefs parses it back to a null reference.
        CustomPlayerPrefs::SetString(path, "null");
    } else {
        CustomPlayerPrefs::SetString(path, PlatformJson::Serialize(*object.PointerType(), object.Get()));
    }
}

DataState::StateValue DataStateService::ReadPrefs(std::string_view path,
                                                  const DataState::StateValue& defaultValue) {
    const DataState::StateValue& d = defaultValue;
    if (Is<int32_t>(d)) return DataState::StateValue::Of(CustomPlayerPrefs::GetInt(path, d.As<int32_t>()));
    if (Is<float>(d)) return DataState::StateValue::Of(CustomPlayerPrefs::GetFloat(path, d.As<float>()));
    if (Is<std::string>(d))
        return DataState::StateValue::Of(CustomPlayerPrefs::GetString(path, d.As<std::string>()));
    if (Is<bool>(d)) return DataState::StateValue::Of(CustomPlayerPrefs::GetBool(path, d.As<bool>()));
    const lang::ObjectPtr defaultObject = d.Object().ToRuntimeType();
    // With a lang::ObjectPtr, the default decides: one holding a date reads the key as a date, a
    // null one goes on to the JSON below.
    if (Is<lang::DateTime>(d) ||
        (defaultObject && defaultObject.PointerType() == &lang::TypeOf<lang::DateTime>()))
        return DataState::StateValue::Of(
            CustomPlayerPrefs::GetDateTime(path, *defaultObject.As<lang::DateTime>()));
    const std::string text = CustomPlayerPrefs::GetString(path);
    // An absent key and an empty stored text both give the default.
    if (text.empty()) return defaultValue;
    if (&d.Type() == &ObjectType())
        return DataState::StateValue(PlatformJson::Deserialize(text, ObjectType()), ObjectType(), true);
    const nlohmann::ordered_json json = PlatformJson::Parse(text);
    // Only a reference can become null; a JSON null for a plain value goes on to Populate.
    if (d.IsReference() && json.is_null()) return DataState::StateValue(lang::ObjectPtr(), d.Type(), true);
    lang::ObjectPtr object = d.Type().CreateInstance();
    PlatformJson::Populate(json, d.Type(), object.Get());
    return DataState::StateValue(std::move(object), d.Type(), d.IsReference());
}

void DescribeType(lang::TypeBuilder<IDataStateService>& t) {
    t.Named("Modules.General.IDataStateService").AsInterface();
}

void DescribeType(lang::TypeBuilder<DataStateService>& t) {
    t.Named("Modules.General.DataStateService")
        .Interface<IInitializableService>()
        .Interface<IDataStateService>()
        .Attribute(InitQueueServiceAttribute::Key,
                   InitQueueServiceAttribute(-667, lang::TypeOf<IDataStateService>()));
}

}  // namespace framework
