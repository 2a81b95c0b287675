/*
 * Forwards each screen request to one cached manager and supplies the fallback answer when there
 * is none. The cache is filled by the first successful lookup and emptied through the static-state
 * reset. Requests made before that lookup succeeds are answered here, so a waiting screen still
 * gets its callback.
 */
#include "game/shell/advertising/AdvertisingHelper.h"

#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"

namespace game {

namespace {

std::shared_ptr<CustomAdvertisingManager>& Cache() {
    static std::shared_ptr<CustomAdvertisingManager> cache;
    return cache;
}

}  // namespace

std::shared_ptr<CustomAdvertisingManager> AdvertisingHelper::CachedAdvertisingManager() {
    std::shared_ptr<CustomAdvertisingManager>& cache = Cache();
    // A failed lookup or cast leaves the cache null, so the next call tries again. The reset is
    // registered only after a successful fill.
    if (!cache) {
        cache = std::dynamic_pointer_cast<CustomAdvertisingManager>(services::AdvertisingManager::Instance());
        if (cache) framework::StaticState::Register(&AdvertisingHelper::ResetStatics);
    }
    return cache;
}

void AdvertisingHelper::ResetStatics() {
    Cache().reset();
}

void AdvertisingHelper::ShowVideo(std::function<void(bool watched)> callback, const std::string& placement,
                                  const std::string& reward) {
    (void)reward;
    if (auto manager = CachedAdvertisingManager()) {
        manager->ShowVideo(std::move(callback), placement);
        return;
    }
    framework::CustomDebug::LogError("No advertising manager for the rewarded video " + placement);
    // The callback is moved only inside the branch above, so it is still intact here.
    if (callback) callback(false);
}

void AdvertisingHelper::ShowInterstitial(const std::string& placement, std::function<void()> callback) {
    if (auto manager = CachedAdvertisingManager()) {
        manager->ShowInterstitial(placement, std::move(callback));
        return;
    }
    if (callback) callback();
}

void AdvertisingHelper::ShowBanner() {
    if (auto manager = CachedAdvertisingManager()) manager->ShowBanner();
}

void AdvertisingHelper::HideBanner() {
    if (auto manager = CachedAdvertisingManager()) manager->HideBanner();
}

}  // namespace game
