/*
 * Holds the game's progress as a key-to-value map and moves it to and from the cloud as JSON text
 * through a Java class. Setters and typed reads work on the local map alone; Save sends the whole
 * map, and LoadGameProgress asks for a text that CompleteLoad later turns into a new map. Results
 * arrive through two callbacks that Initialize registers once the user is authenticated, and until
 * then saves, loads and cloud deletes return without doing anything. mutex_ covers the map and the
 * loaded flag and is released before events are raised or Java is called.
 */
#include "framework/social/SavedGamesGpgs.h"

#include <exception>

#include "framework/android/QroAndroidJavaCallback.h"
#include "framework/json/Boxes.h"
#include "framework/json/PlatformJson.h"
#include "framework/json/ValueConversion.h"
#include "framework/social/ISocialGpgs.h"
#include "framework/util/CustomDebug.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Exceptions.h"

namespace framework {

namespace {

// True for stored values that Read may treat as a single value: booleans, numbers and date-times.
// Texts, nested objects and arrays give false, which sends a read of another type to its default.
bool IsPlain(const lang::Type& type) {
    switch (type.Kind()) {
        case lang::TypeKind::Boolean:
        case lang::TypeKind::Integer:
        case lang::TypeKind::Floating:
            return true;
        default:
            return &type == &lang::TypeOf<lang::DateTime>();
    }
}

}  // namespace

SavedGamesGpgs::SavedGamesGpgs(std::shared_ptr<ISocialGpgs> social) : socialGpgs_(std::move(social)) {}

SavedGamesGpgs::IJavaClass& SavedGamesGpgs::SavedGamesJavaClass() {
    // A lock of its own, so opening the Java class does not hold up reads of the map. The handle
    // is never replaced once made, which keeps the returned reference valid for the life of this
    // object.
    std::lock_guard lock(classMutex_);
    if (!javaClassHandle_)
        javaClassHandle_ = std::make_unique<ActualJavaClass>(std::string(SavedGamesClassName));
    return *javaClassHandle_;
}

bool SavedGamesGpgs::IsAuthenticated() {
    // The order matters: before initialization the answer is false without a permission call to
    // Java.
    return isInitialized_ && socialGpgs_->HasPermission(GooglePermission::DriveAppFolder) &&
           socialGpgs_->HasPermission(GooglePermission::GamesLite);
}

bool SavedGamesGpgs::IsLoaded() const {
    std::lock_guard lock(mutex_);
    return isLoaded_;
}

void SavedGamesGpgs::Initialize() {
    if (isInitialized_) return;
    // Runs on every pass until initialization succeeds. When the user has to sign in first, the
    // successful sign-in calls Initialize again and this call is made a second time.
    SavedGamesJavaClass().CallStatic(InitMethodName, {});
    std::shared_ptr<ILocalUserGpgs> user = socialGpgs_->localUser();
    if (user && user->authenticated()) {
        CustomDebug::Log("SavedGamesGpgs initialized.");
        isInitialized_ = true;
        // Both callbacks hold a shared pointer to this object, so a completion that arrives late
        // still finds it alive. shared_from_this needs an owner, which is why the object must come
        // from std::make_shared.
        auto self = shared_from_this();
        auto saved = QroAndroidJavaCallback::ProxyCallback<bool>(
            [self](bool success) { self->CompleteSave(success); });
        auto loaded = QroAndroidJavaCallback::ProxyCallback<android::JavaString>(
            [self](const android::JavaString& text) { self->CompleteLoad(text); });
        SavedGamesJavaClass().CallStatic(SetCallbacksMethodName,
                                         {android::JavaValue(saved), android::JavaValue(loaded)});
        return;
    }
    CustomDebug::Log("Try authenticate for initialize SavedGamesGpgs");
    if (!user) return;
    auto self = shared_from_this();
    // A failed sign-in leaves the object uninitialized and is not retried here; calling Initialize
    // again starts a new attempt.
    user->Authenticate(ILocalUserGpgs::AuthenticateCallback([self](bool success) {
        if (success) self->Initialize();
    }));
}

void SavedGamesGpgs::Set(const std::string& key, lang::ObjectPtr value, bool shouldSaveImmediately) {
    {
        // The lock ends with this block because Save takes it again through DocumentText, and
        // std::mutex is not recursive. Holding it across Save would deadlock.
        std::lock_guard lock(mutex_);
        gameProgress_[key] = std::move(value);
    }
    if (shouldSaveImmediately) Save();
}

void SavedGamesGpgs::SetBool(const std::string& key, bool value, bool shouldSaveImmediately) {
    Set(key, Box(value), shouldSaveImmediately);
}

void SavedGamesGpgs::SetFloat(const std::string& key, float value, bool shouldSaveImmediately) {
    Set(key, Box(value), shouldSaveImmediately);
}

void SavedGamesGpgs::SetDouble(const std::string& key, double value, bool shouldSaveImmediately) {
    Set(key, Box(value), shouldSaveImmediately);
}

void SavedGamesGpgs::SetInt(const std::string& key, int32_t value, bool shouldSaveImmediately) {
    Set(key, Box(value), shouldSaveImmediately);
}

void SavedGamesGpgs::SetDateTime(const std::string& key, lang::DateTime value, bool shouldSaveImmediately) {
    Set(key, Box(value), shouldSaveImmediately);
}

void SavedGamesGpgs::SetString(const std::string& key, std::optional<std::string> value,
                               bool shouldSaveImmediately) {
    // No text is stored as a null value, not as a missing key: HasKey then gives true while
    // GetString gives the caller's default.
    Set(key, value ? Box(std::move(*value)) : lang::ObjectPtr(), shouldSaveImmediately);
}

// Returns the pointer by value and not its place in the map, which another thread could change
// once the lock is released. `found` tells a stored null from an absent key, since both return an
// empty pointer.
lang::ObjectPtr SavedGamesGpgs::Find(const std::string& key, bool& found) const {
    std::lock_guard lock(mutex_);
    const lang::ObjectPtr* value = gameProgress_.find(key);
    found = value != nullptr;
    return found ? *value : lang::ObjectPtr();
}

// Tries the cases from exact to converted: the same type is returned as it is, date-times and
// texts have their own steps, and what is left goes through ChangeType. For example, 7 set with
// SetInt is read directly, but after a load it is a 64-bit integer and GetInt reaches the
// conversion at the end.
template <class T>
T SavedGamesGpgs::Read(const std::string& key, T defaultValue) {
    bool found = false;
    const lang::ObjectPtr value = Find(key, found);
    if (!found || !value) return defaultValue;
    const lang::Type& type = *value.PointerType();
    const lang::Type& target = lang::TypeOf<T>();
    // Types are compared by address, which relies on TypeOf giving the same object for a type each
    // time.
    if (&type == &target) return *value.template As<T>();
    if constexpr (std::is_same_v<T, lang::DateTime>) {
        // A date-time comes back from the document as its text.
        if (&type == &lang::TypeOf<std::string>()) {
            lang::DateTime date;
            if (lang::DateTime::TryParse(*value.template As<std::string>(), date,
                                         lang::DateTimeStyles::RoundtripKind))
                return date;
            return defaultValue;
        }
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (&type == &lang::TypeOf<lang::DateTime>()) return value.template As<lang::DateTime>()->ToString();
    }
    // A text such as "12" read as an int stops here and gives the default; it is not parsed.
    if (!IsPlain(type)) return defaultValue;
    // Reached when just one side is a date-time, because equal types returned earlier and a
    // date-time read as text was handled above.
    if (&type == &lang::TypeOf<lang::DateTime>() || &target == &lang::TypeOf<lang::DateTime>())
        throw lang::InvalidCastException("Invalid cast from '" + type.Name() + "' to '" + target.Name() +
                                         "'.");
    return *ValueConversion::ChangeType(value, target).template As<T>();
}

bool SavedGamesGpgs::GetBool(const std::string& key, bool defaultValue) {
    return Read(key, defaultValue);
}

float SavedGamesGpgs::GetFloat(const std::string& key, float defaultValue) {
    return Read(key, defaultValue);
}

double SavedGamesGpgs::GetDouble(const std::string& key, double defaultValue) {
    return Read(key, defaultValue);
}

int32_t SavedGamesGpgs::GetInt(const std::string& key, int32_t defaultValue) {
    return Read(key, defaultValue);
}

lang::DateTime SavedGamesGpgs::GetDateTime(const std::string& key, lang::DateTime defaultValue) {
    return Read(key, defaultValue);
}

std::optional<std::string> SavedGamesGpgs::GetString(const std::string& key,
                                                     std::optional<std::string> defaultValue) {
    // Read<std::string> can't return "no text", so the cases that give the caller's default are
    // settled here first. By the time Read runs the value is a text or a plain value, and its own
    // empty default is only a filler.
    bool found = false;
    const lang::ObjectPtr value = Find(key, found);
    if (!found || !value) return defaultValue;
    const lang::Type& type = *value.PointerType();
    if (&type != &lang::TypeOf<std::string>() && !IsPlain(type)) return defaultValue;
    return Read<std::string>(key, std::string());
}

bool SavedGamesGpgs::HasKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    return gameProgress_.contains(key);
}

void SavedGamesGpgs::DeleteKey(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        // An absent key ends the call here, so deleting it twice sends one save at most. The entry
        // leaves the local map even when Save then does nothing for lack of authentication.
        if (!gameProgress_.erase(key)) return;
    }
    Save();
}

void SavedGamesGpgs::DeleteAll() {
    {
        std::lock_guard lock(mutex_);
        if (gameProgress_.empty()) return;
        gameProgress_.clear();
    }
    Save();
}

// Serializes under the lock, so the text shows the map at one moment and never half of another
// thread's change.
std::string SavedGamesGpgs::DocumentText() const {
    std::lock_guard lock(mutex_);
    return PlatformJson::Serialize(gameProgress_);
}

void SavedGamesGpgs::Save() {
    if (!IsAuthenticated()) return;
    // A snapshot: a value set after this line waits for the next save. The outcome comes later
    // through CompleteSave, so returning from here does not mean the cloud has the text.
    const std::string text = DocumentText();
    CustomDebug::Log("Save GameProgress " + text);
    SavedGamesJavaClass().CallStatic(SaveGameProgressMethodName, {android::JavaValue(text)});
}

void SavedGamesGpgs::LoadGameProgress() {
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Load GameProgress");
    SavedGamesJavaClass().CallStatic(LoadGameProgressMethodName, {});
}

void SavedGamesGpgs::DeleteGameProgress() {
    // Only Java is called; the local map keeps its entries, and a later Save would send them
    // again.
    if (!IsAuthenticated()) return;
    CustomDebug::Log("Delete GameProgress");
    SavedGamesJavaClass().CallStatic(DeleteGameProgressMethodName, {});
}

void SavedGamesGpgs::CompleteSave(bool success) {
    CustomDebug::Log(std::string("Gpgs: game progress saved ") + (success ? "True" : "False"));
    if (!success) {
        // The map holds what the cloud did not take; it stays for the next save.
        std::lock_guard lock(mutex_);
        isLoaded_ = false;
    }
    onProgressSaved_.Raise(success);
}

void SavedGamesGpgs::CompleteLoad(const android::JavaString& text) {
    CustomDebug::Log("Gpgs: json game progress loaded " + text.value_or(std::string()));
    {
        std::lock_guard lock(mutex_);
        isLoaded_ = false;
    }
    // Filled apart from gameProgress_, so a text that fails halfway through leaves the live map
    // untouched. It stays empty for no text, for unreadable text and for valid JSON of another
    // kind: "null" and "[1,2]" both parse but are not objects. "{}" is an object, so it counts as
    // a successful load and empties the map.
    std::optional<Tarnel::JsonMap> document;
    if (text && !text->empty()) {
        try {
            const nlohmann::ordered_json json = PlatformJson::Parse(*text);
            if (json.is_object()) {
                Tarnel::JsonMap map;
                PlatformJson::Populate(json, lang::TypeOf<Tarnel::JsonMap>(), &map);
                document = std::move(map);
            }
        } catch (const std::exception& e) {
            CustomDebug::LogError(std::string("Gpgs: the saved game cannot be read: ") + e.what());
        }
    }
    if (!document) {
        // The local map stays, so the next save cannot send an empty document over the cloud copy.
        onProgressLoad_.Raise(false);
        return;
    }
    {
        // The lock covers only the swap. It is released before the event, because a handler that
        // reads a value takes the same lock.
        std::lock_guard lock(mutex_);
        gameProgress_ = std::move(*document);
    }
    onProgressLoad_.Raise(true);
    // Set after the handlers return, so IsLoaded still gives false while they run.
    std::lock_guard lock(mutex_);
    isLoaded_ = true;
}

}  // namespace framework
