/*
 * Turns storage scopes into folders by asking a static Java method for each root path and keeping
 * the answer in an optional member, so later requests stay in C++. The scope then decides whether
 * a folder name is joined to that root or the root is returned as it is.
 */
#include "host/storage/StorageServiceAndroid.h"

#include "platform/android/JavaClass.h"
#include "platform/lang/Type.h"

namespace host {
namespace {

std::string CallPath(const char* method) {
    return android::JavaClass(StorageServiceAndroid::StorageServiceClassName).CallStatic<std::string>(method);
}

}  // namespace

const std::string& StorageServiceAndroid::InternalStoragePath() {
    // The optional is filled only after the call returns, so a failed call leaves it unset and the
    // next request asks again.
    if (!internalStoragePath_) internalStoragePath_ = CallPath("getInternalStoragePath");
    return *internalStoragePath_;
}

const std::string& StorageServiceAndroid::CacheStoragePath() {
    if (!cacheStoragePath_) cacheStoragePath_ = CallPath("getCacheStoragePath");
    return *cacheStoragePath_;
}

std::string StorageServiceAndroid::GetScopeLocation(StorageScope scope) {
    switch (scope) {
        case StorageScope::Roaming:
        case StorageScope::Local:
            return GetScopeDefaultLocation(InternalStoragePath(), scope);
        case StorageScope::Cache:
            return CacheStoragePath();
        default:
            ThrowUnknownScope(scope);
    }
}

void DescribeType(lang::TypeBuilder<StorageServiceAndroid>& t) {
    t.Named("Modules.Brakken.Storage.StorageServiceAndroid").Base<StorageServiceBase>();
}

}  // namespace host
