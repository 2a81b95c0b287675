/*
 * The constructor stores the setter, then hands the Java class a callback. A change comes back
 * through NetworkReachabilityChanged and ReportStatus to that setter. The setter is static, so
 * reports go on after the back-end that supplied it is destroyed.
 */
#include "framework/android/ReachabilityAndroid.h"

#include <mutex>
#include <string>

#include "framework/android/QroAndroidJavaCallback.h"
#include "framework/android/QroAndroidJavaSingletone.h"

namespace framework {

namespace {

std::mutex setterMutex;  // written on the main thread, read on the Java thread
Reachability::Setter& StoredSetter() {
    static Reachability::Setter setter;
    return setter;
}

using Bridge = QroAndroidJavaSingletone<ReachabilityAndroid>;

}  // namespace

void DescribeType(lang::TypeBuilder<ReachabilityAndroid>& t) {
    t.Named("Modules.Android.ReachabilityAndroid");
}

Reachability::Reachability(Setter setter) {
    std::lock_guard lock(setterMutex);
    StoredSetter() = std::move(setter);
}

void Reachability::ReportStatus(NetworkStatus status) {
    // Copied under the lock but called after its release, so a setter that constructs another
    // back-end does not deadlock on the non-recursive mutex.
    Setter setter;
    {
        std::lock_guard lock(setterMutex);
        setter = StoredSetter();
    }
    if (setter) setter(status);
}

ReachabilityAndroid::ReachabilityAndroid(Setter networkStatusSetter)
    : Reachability(std::move(networkStatusSetter)) {
    // The base constructor has already stored the setter, so a change reported as soon as the
    // listener is registered finds it.
    Bridge::RegisterClassName(std::string(ClassName));
    Bridge::CallStatic(MethodInit, QroAndroidJavaCallback::ProxyCallback<int32_t>(
                                       &ReachabilityAndroid::NetworkReachabilityChanged));
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() {
    return static_cast<NetworkStatus>(Bridge::CallStatic<int32_t>(MethodGetNetworkStatus));
}

void ReachabilityAndroid::NetworkReachabilityChanged(int32_t networkStatus) {
    ReportStatus(static_cast<NetworkStatus>(networkStatus));
}

}  // namespace framework
