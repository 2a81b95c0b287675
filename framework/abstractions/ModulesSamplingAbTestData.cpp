/*
 * Seeds the map with two entries; the Firebase one is cleared explicitly, because a default record
 * drops 95 %.
 */
#include "framework/abstractions/ModulesSamplingAbTestData.h"

namespace framework {

ModulesSamplingAbTestData::ModulesSamplingAbTestData() {
    perModule_.emplace(AppsFlyerModule, SamplingAbTestData());
    SamplingAbTestData firebase;
    firebase.SetSamplingDropPercent(0);
    firebase.SetSamplingDropEvents({});
    perModule_.emplace(FirebaseModule, std::move(firebase));
}

}  // namespace framework
