#pragma once
// The Firebase module contract and the feature interfaces FirebaseManager keeps one module for each. A
// module's start-up is a task; FirebaseManager starts modules in groups of equal priority, highest first.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "framework/json/OrderedMap.h"
#include "platform/lang/Event.h"
#include "platform/lang/Task.h"

namespace services {

class QroFirebaseSettings;

/// One value of an analytics event's parameter: none, a whole number, a floating number, a boolean or a
/// text.
using FirebaseValue = std::variant<std::monostate, int32_t, int64_t, float, double, bool, std::string>;
/// An event's parameters in the order they were added.
using FirebaseParameters = framework::OrderedMap<std::string, FirebaseValue>;

class IFirebaseModule {
  public:
    virtual ~IFirebaseModule() = default;
    virtual int32_t InitializationPriority() const = 0;
    /// `settings` may be null.
    virtual lang::Task<> Initialize(std::shared_ptr<QroFirebaseSettings> settings) = 0;
};

class IFirebaseAnalytics : public IFirebaseModule {
  public:
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    /// No parameters (none, or an empty map) logs the event by its name alone.
    virtual void LogEvent(const std::string& name, const std::optional<FirebaseParameters>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetScreenName(const std::string& screenName, const std::string& screenClass) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

class IFirebaseRemoteConfig : public IFirebaseModule {
  public:
    virtual lang::Event<bool>& OnRemoteConfigFetch() = 0;
    virtual bool IsDataFetched() const = 0;
    virtual float GetRemoteSettingsFloat(const std::string& key) = 0;
    virtual int32_t GetRemoteSettingsInt(const std::string& key) = 0;
    virtual bool GetRemoteSettingsBool(const std::string& key) = 0;
    virtual std::string GetRemoteSettingsString(const std::string& key) = 0;
};

class IFirebaseAuthentication : public IFirebaseModule {
  public:
    virtual bool IsLoggedIn() const = 0;
    virtual void SignIn(const std::string& token, std::function<void(bool)> callback) = 0;
};

class IFirebaseDatabase : public IFirebaseModule {
  public:
    virtual void SetUserData(const std::string& data, std::function<void(bool)> callback) = 0;
    virtual void GetUserData(std::function<void(const std::string&)> callback) = 0;
};

class IFirebaseCrashlytics : public IFirebaseModule {
  public:
    virtual void SetUserMetadata(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogException(const std::exception& exception) = 0;
};

class IFirebaseInstallations : public IFirebaseModule {
  public:
    virtual void FetchInstanceId(std::function<void(const std::string&)> callback) = 0;
};

class IFirebaseInitialization : public IFirebaseModule {};

}  // namespace services
