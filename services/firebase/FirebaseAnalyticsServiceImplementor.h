#pragma once
// The Firebase back-end of the analytics processor (an IAnalyticsService), made by start-up from the
// settings asset QroFirebaseSettings. Its start is FirebaseManager's: once every module is up it takes the
// device identifier (the one the processor set, else DeviceInfo's), sets it as the Firebase user id and
// reports Success. Without a consent call first FirebaseManager refuses to start and the back-end reports
// Failed.
//
// Events are copied and sent from a worker task each (no order between them); user properties and the
// other forwarders go to FirebaseManager at once. The game's user properties arrive here.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "services/common/AnalyticsBackEnd.h"
#include "services/firebase/QroFirebaseSettings.h"

namespace services {

class FirebaseAnalyticsServiceImplementor final : public AnalyticsBackEnd {
  public:
    static constexpr const char* LogCategory = "Firebase";

    explicit FirebaseAnalyticsServiceImplementor(std::shared_ptr<QroFirebaseSettings> settings);
    ~FirebaseAnalyticsServiceImplementor() override;

    /// Stored; once started it also becomes the Firebase user id.
    void SetDeviceId(const std::string& id) override;
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;
    void SendEvent(const std::string& eventName,
                   const framework::OptionalEventParameters& parameters) override;
    void SetUserProperty(const std::string& propertyName, const std::string& propertyValue) override;

    void SetScreenName(const std::string& screenName, const std::string& screenClass);
    float GetRemoteSettingsFloat(const std::string& key);
    int32_t GetRemoteSettingsInt(const std::string& key);
    bool GetRemoteSettingsBool(const std::string& key);
    std::string GetRemoteSettingsString(const std::string& key);
    void SetCrashlyticsUserMetadata(const std::string& dataKey, const std::string& dataValue);
    void SetCrashlyticsUserId(const std::string& userId);
    void LogException(const std::exception& exception);
    void FetchInstanceId(std::function<void(const std::string&)> callback);
    static bool IsLoggedIn();
    static void SignIn(const std::string& token, std::function<void(bool)> callback);
    static void SetUserData(const std::string& data, std::function<void(bool)> callback);
    static void GetUserData(std::function<void(const std::string&)> callback);

    bool IsInitialized() const;

  private:
    void OnFirebaseInitialized();

    std::shared_ptr<QroFirebaseSettings> settings_;
    mutable std::mutex mutex_;
    bool isInitialized_ = false;
    std::string savedDeviceId_;
    lang::Subscription managerInitialized_;
};

void DescribeType(lang::TypeBuilder<FirebaseAnalyticsServiceImplementor>& t);

}  // namespace services
