/*
 * Constructs the single storage object on first use and initialises its backend before any load,
 * save or remove can reach it.
 */
#include "framework/storage/StorageUtility.h"

#include "framework/storage/AndroidPlayerPrefsStorage.h"

namespace framework {

StorageUtility& StorageUtility::Instance() {
    static StorageUtility instance;
    return instance;
}

StorageUtility::StorageUtility() : concreteStorage_(std::make_unique<AndroidPlayerPrefsStorage>()) {
    concreteStorage_->Initialize();
}

}  // namespace framework
