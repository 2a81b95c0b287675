#pragma once
// The Firebase modules of this program: the real ones over the Firebase SDK (analytics, crash reports, the
// start-up dependency check), the analytics module that only sets the user id (when game analytics are off)
// and the do-nothing dummies of the features the game does not use. The callbacks of the dummies are called
// only when given.

#include <memory>

#include "services/firebase/IFirebaseModule.h"

namespace sdk {
class FirebaseApp;
}

namespace services {

/// Events and user properties to Firebase analytics.
class FirebaseAnalyticsImplementation : public IFirebaseAnalytics {
  public:
    /// Switches collection on with consent and off without it.
    void SetUserConsent(bool isConsentAvailable) override;
    void LogEvent(const std::string& name, const std::optional<FirebaseParameters>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetScreenName(const std::string& screenName, const std::string& screenClass) override;
    void SetUserId(const std::string& id) override;
    int32_t InitializationPriority() const override { return 0; }
    lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) override;
};

/// Analytics while game analytics are off: the consent and the user id only.
class FirebaseAnalyticsAttribution final : public FirebaseAnalyticsImplementation {
  public:
    void LogEvent(const std::string&, const std::optional<FirebaseParameters>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetScreenName(const std::string&, const std::string&) override {}
};

/// Crash reports: custom keys (also the engine's crash-report metadata), the user id, exceptions.
class FirebaseCrashlyticsImplementation final : public IFirebaseCrashlytics {
  public:
    void SetUserMetadata(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void LogException(const std::exception& exception) override;
    int32_t InitializationPriority() const override { return 0; }
    lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) override;
};

/// The SDK's dependency check, first of all modules; its result is handled on the main thread.
class FirebaseInitializationImplementation final : public IFirebaseInitialization {
  public:
    static constexpr const char* LogCategory = "Firebase";
    int32_t InitializationPriority() const override { return 100; }
    lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) override;
    /// The SDK's default application once the check succeeded, else null.
    sdk::FirebaseApp* FirebaseApp() const { return firebaseApp_; }

  private:
    sdk::FirebaseApp* firebaseApp_ = nullptr;
};

class FirebaseAuthenticationDummy final : public IFirebaseAuthentication {
  public:
    bool IsLoggedIn() const override { return false; }
    void SignIn(const std::string& token, std::function<void(bool)> callback) override;
    int32_t InitializationPriority() const override { return 0; }
    lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) override;
};

class FirebaseDatabaseDummy final : public IFirebaseDatabase {
  public:
    void SetUserData(const std::string& data, std::function<void(bool)> callback) override;
    void GetUserData(std::function<void(const std::string&)> callback) override;
    int32_t InitializationPriority() const override { return 0; }
    lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) override;
};

class FirebaseRemoteConfigDummy final : public IFirebaseRemoteConfig {
  public:
    lang::Event<bool>& OnRemoteConfigFetch() override { return onRemoteConfigFetch_; }
    bool IsDataFetched() const override { return false; }
    float GetRemoteSettingsFloat(const std::string&) override { return 0.0f; }
    int32_t GetRemoteSettingsInt(const std::string&) override { return 0; }
    bool GetRemoteSettingsBool(const std::string&) override { return false; }
    std::string GetRemoteSettingsString(const std::string&) override { return {}; }
    int32_t InitializationPriority() const override { return 0; }
    /// Tells its listeners that nothing was fetched, then completes.
    lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) override;

  private:
    lang::Event<bool> onRemoteConfigFetch_;
};

class FirebaseInstallationsDummy final : public IFirebaseInstallations {
  public:
    void FetchInstanceId(std::function<void(const std::string&)> callback) override;
    int32_t InitializationPriority() const override { return 0; }
    lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) override;
};

class FirebaseAnalyticsDummy final : public IFirebaseAnalytics {
  public:
    void SetUserConsent(bool) override {}
    void LogEvent(const std::string&, const std::optional<FirebaseParameters>&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetScreenName(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    int32_t InitializationPriority() const override { return 0; }
    lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) override;
};

class FirebaseCrashlyticsDummy final : public IFirebaseCrashlytics {
  public:
    void SetUserMetadata(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    /// Throws a lang::Exception with the exception's message: without crash reports it surfaces instead.
    void LogException(const std::exception& exception) override;
    int32_t InitializationPriority() const override { return 0; }
    lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) override;
};

class FirebaseInitializationDummy final : public IFirebaseInitialization {
  public:
    int32_t InitializationPriority() const override { return 0; }
    lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) override;
};

}  // namespace services
