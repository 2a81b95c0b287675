/*
 * Settles the store target in the preprocessor, so one return is compiled in and a build without a
 * known target fails.
 */
#include "host/PlatformInfo.h"

namespace host {

host::AndroidTarget PlatformInfo::AndroidTarget() {
#if defined(GAME_STORE_TARGET_GooglePlay)
    return host::AndroidTarget::GooglePlay;
#elif defined(GAME_STORE_TARGET_Amazon)
    return host::AndroidTarget::Amazon;
#elif defined(GAME_STORE_TARGET_Huawei)
    return host::AndroidTarget::Huawei;
#else
#error "No store target: link game_build_switches (CMake option GAME_STORE_TARGET)"
#endif
}

void DescribeType(lang::TypeBuilder<host::AndroidTarget>& t) {
    using T = host::AndroidTarget;
    // Samsung and None have names here although no branch of AndroidTarget() returns them.
    t.Named("Modules.Brakken.AndroidTarget")
        .Value("None", T::None)
        .Value("GooglePlay", T::GooglePlay)
        .Value("Amazon", T::Amazon)
        .Value("Samsung", T::Samsung)
        .Value("Huawei", T::Huawei);
}

}  // namespace host
