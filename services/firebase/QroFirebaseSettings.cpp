/*
 * Describes the Firebase settings asset and its nested default-value type to the type system,
 * pairing each field name with a member.
 */
#include "services/firebase/QroFirebaseSettings.h"

namespace services {

void DescribeType(lang::TypeBuilder<QroFirebaseSettings>& t) {
    t.Named("Modules.Firebase.QroFirebaseSettings")
        .Field("shouldSendGameAnalytics", &QroFirebaseSettings::shouldSendGameAnalytics)
        .Field("cacheExpiration", &QroFirebaseSettings::cacheExpiration)
        .Field("defaultValues", &QroFirebaseSettings::defaultValues)
        .Field("firebaseIdFetchRetryDelay", &QroFirebaseSettings::firebaseIdFetchRetryDelay);
}

void DescribeType(lang::TypeBuilder<QroFirebaseSettings::DefaultValue>& t) {
    using V = QroFirebaseSettings::DefaultValue;
    // The plus sign marks a type nested in QroFirebaseSettings, and the strings stay as they are
    // when a C++ member is renamed.
    t.Named("Modules.Firebase.QroFirebaseSettings+DefaultValue")
        .Field("key", &V::key)
        .Field("value", &V::value)
        .Field("description", &V::description);
}

}  // namespace services
