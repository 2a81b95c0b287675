/*
 * Passes the address straight to the link opener and returns its answer unchanged.
 */
#include "framework/android/QroApplicationWebViewController.h"

#include "platform/android/LinkOpener.h"

namespace framework {

bool QroApplicationWebViewController::ShowUrlInApplication(const std::string& url, const std::string&) {
    return android::LinkOpener::Open(url);
}

}  // namespace framework
