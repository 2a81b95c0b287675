/*
 * Asks the activity afresh on every call, since no result is kept here.
 */
#include "framework/android/QroApplicationVersionComparator.h"

#include "framework/android/QroActivity.h"

namespace framework {

bool QroApplicationVersionComparator::IsCurrentGameVersionLatest() {
    return !QroActivity::IsNeedUpdate();
}

}  // namespace framework
