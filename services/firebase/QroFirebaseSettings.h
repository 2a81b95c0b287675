#pragma once
// The Firebase settings asset "QroFirebaseSettings". Only shouldSendGameAnalytics is read here: without it
// the analytics module sends nothing but the user id. The remote-config defaults, cache expiration and id
// fetch delay serve modules that are dummies in this program.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/services/AssetSingleton.h"

namespace services {

class QroFirebaseSettings : public framework::AssetSingleton<QroFirebaseSettings> {
  public:
    /// One remote-config default.
    struct DefaultValue {
        std::string key;
        std::string value;
        std::string description;
    };

    bool shouldSendGameAnalytics = false;
    int64_t cacheExpiration = 3600;  ///< seconds
    std::vector<DefaultValue> defaultValues;
    int32_t firebaseIdFetchRetryDelay = 250;  ///< milliseconds

    bool ShouldSendGameAnalytics() const { return shouldSendGameAnalytics; }
    int64_t CacheExpiration() const { return cacheExpiration; }
    const std::vector<DefaultValue>& DefaultValues() const { return defaultValues; }
    int32_t FirebaseIdFetchRetryDelay() const { return firebaseIdFetchRetryDelay; }
};

void DescribeType(lang::TypeBuilder<QroFirebaseSettings>& t);
void DescribeType(lang::TypeBuilder<QroFirebaseSettings::DefaultValue>& t);

}  // namespace services
