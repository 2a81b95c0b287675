#pragma once
// Shows a web page. On Android the page opens in the device's handler for links, outside the game; only
// http and https addresses are handed over (android::LinkOpener), anything else is refused and logged.
#include <string>

namespace framework {

class QroApplicationWebViewController {
  public:
    /// `title` is not used here. False when the address was refused or could not be handed over.
    static bool ShowUrlInApplication(const std::string& url, const std::string& title = std::string());
};

}  // namespace framework
