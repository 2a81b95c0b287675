#pragma once
// The saved game on a Google Play build, through the makers' Java class
// "com.kendral.QroSocialGPGS.QroSavedGamesGPGS" called on the calling thread. The local map and IsLoaded
// are guarded by one lock: the completions write them on the Java thread while callers use them elsewhere;
// the events are raised outside it, on the Java thread.
//
// The document is one compact JSON object of the map's entries in the order they were first set: booleans,
// integers, floats and doubles as JSON numbers (whole ones with ".0"), date-times as ISO 8601 texts with
// their kind, texts as strings. A load replaces the map with the document's members: whole numbers come
// back as 64-bit integers, fractions as doubles and texts as texts; a nested object or array is kept as it
// came and written back as it was, but reads as the default.
//
// Failures keep the local map, so nothing is lost and an empty document is never sent over the cloud
// copy: a failed save only reports false (the map stays for the next save), and a failed load (no text,
// JSON null, a text that is not a JSON object) reports false and leaves the map as it was.
//
// Make it with std::make_shared: the completions keep the object alive.
#include <atomic>
#include <memory>
#include <mutex>
#include <string_view>

#include "framework/json/JsonMap.h"
#include "framework/social/ISavedGamesGpgs.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaValue.h"
#include "platform/lang/Event.h"

namespace framework {

class ISocialGpgs;

class SavedGamesGpgs final : public ISavedGamesGpgs, public std::enable_shared_from_this<SavedGamesGpgs> {
  public:
    static constexpr std::string_view SavedGamesClassName = "com.kendral.QroSocialGPGS.QroSavedGamesGPGS";
    static constexpr std::string_view InitMethodName = "QroSavedGamesGPGSInit";
    static constexpr std::string_view SetCallbacksMethodName = "QroSavedGamesGPGSSetCallbacks";
    static constexpr std::string_view LoadGameProgressMethodName = "QroSavedGamesGPGSLoadGameProgress";
    static constexpr std::string_view SaveGameProgressMethodName = "QroSavedGamesGPGSSaveGameProgress";
    static constexpr std::string_view DeleteGameProgressMethodName = "QroSavedGamesGPGSDeleteGameProgress";

    /// The Java class the saved games call.
    class IJavaClass {
      public:
        virtual ~IJavaClass() = default;
        virtual void CallStatic(std::string_view methodName, const android::JavaArgs& args) = 0;
    };
    /// Over a handle of the Java class named at construction (opened then).
    class ActualJavaClass final : public IJavaClass {
      public:
        explicit ActualJavaClass(std::string className) : javaClass_(std::move(className)) {}
        void CallStatic(std::string_view methodName, const android::JavaArgs& args) override {
            javaClass_.CallStaticWith(methodName, args);
        }

      private:
        android::JavaClass javaClass_;
    };
    /// Calls nothing.
    class DummyJavaClass final : public IJavaClass {
      public:
        void CallStatic(std::string_view, const android::JavaArgs&) override {}
    };

    explicit SavedGamesGpgs(std::shared_ptr<ISocialGpgs> social);

    void AddOnProgressLoad(ProgressHandler handler) override { onProgressLoad_.Add(std::move(handler)); }
    void RemoveOnProgressLoad(const ProgressHandler& handler) override { onProgressLoad_.Remove(handler); }
    void AddOnProgressSaved(ProgressHandler handler) override { onProgressSaved_.Add(std::move(handler)); }
    void RemoveOnProgressSaved(const ProgressHandler& handler) override { onProgressSaved_.Remove(handler); }

    /// Asks Java for the drive and games permissions, each only when the earlier checks hold.
    bool IsAuthenticated() override;
    bool IsLoaded() const override;
    void Initialize() override;

    void SetBool(const std::string& key, bool value, bool shouldSaveImmediately = false) override;
    void SetFloat(const std::string& key, float value, bool shouldSaveImmediately = false) override;
    void SetDouble(const std::string& key, double value, bool shouldSaveImmediately = false) override;
    void SetInt(const std::string& key, int32_t value, bool shouldSaveImmediately = false) override;
    void SetDateTime(const std::string& key, lang::DateTime value,
                     bool shouldSaveImmediately = false) override;
    void SetString(const std::string& key, std::optional<std::string> value,
                   bool shouldSaveImmediately = false) override;

    /// The typed reads: an absent key, a null value or a nested object or array gives the default. Numbers
    /// and booleans convert between each other (integers from fractions round half to even; out of range
    /// throws lang::OverflowException); numbers, booleans and date-times read as text give their text form;
    /// a text reads only as text, except that an ISO 8601 text reads as its date-time; a date-time read as a
    /// number or boolean, or a number read as a date-time, throws lang::InvalidCastException.
    bool GetBool(const std::string& key, bool defaultValue = false) override;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) override;
    double GetDouble(const std::string& key, double defaultValue = 0.0) override;
    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) override;
    lang::DateTime GetDateTime(const std::string& key,
                               lang::DateTime defaultValue = lang::DateTime()) override;
    std::optional<std::string> GetString(const std::string& key,
                                         std::optional<std::string> defaultValue = std::nullopt) override;

    bool HasKey(const std::string& key) override;
    /// Saves when the key was there.
    void DeleteKey(const std::string& key) override;
    /// Saves when the map held anything.
    void DeleteAll() override;
    /// Nothing unless IsAuthenticated.
    void Save() override;
    void LoadGameProgress() override;
    void DeleteGameProgress() override;

    /// The document Save would send now.
    std::string DocumentText() const;
    /// The Java class, opened on first use.
    IJavaClass& SavedGamesJavaClass();

  private:
    void Set(const std::string& key, lang::ObjectPtr value, bool shouldSaveImmediately);
    /// The stored value, or empty with `found` false.
    lang::ObjectPtr Find(const std::string& key, bool& found) const;
    template <class T>
    T Read(const std::string& key, T defaultValue);
    void CompleteSave(bool success);
    void CompleteLoad(const android::JavaString& text);

    lang::Event<bool> onProgressLoad_;
    lang::Event<bool> onProgressSaved_;
    std::atomic<bool> isInitialized_{false};
    mutable std::mutex mutex_;  ///< gameProgress_ and isLoaded_
    Tarnel::JsonMap gameProgress_;
    std::shared_ptr<ISocialGpgs> socialGpgs_;
    std::mutex classMutex_;
    std::unique_ptr<IJavaClass> javaClassHandle_;
    bool isLoaded_ = false;
};

}  // namespace framework
