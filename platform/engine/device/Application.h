#pragma once
// The running application, as the code inside it sees it: quitting, focus and pause, and its folders.
// Reads the current Engine; calls other than IsPlaying, the identifier and the reachability throw
// InvalidOperationException without one.

#include <functional>
#include <string>

#include "platform/engine/device/NetworkReachability.h"
#include "platform/lang/Event.h"

namespace engine {

class Application {
  public:
    /// True while an engine exists and has not shut down.
    static bool IsPlaying();
    /// The main loop stops after the current frame.
    static void Quit();
    static bool IsFocused();
    static bool IsPaused();
    /// Raised with the new state when the window gains or loses focus (after the components heard it).
    static lang::Event<bool>& FocusChanged();
    /// Raised with true when the window is minimised, false when it is back.
    static lang::Event<bool>& PauseChanged();
    /// Raised once when the application ends, before its objects are destroyed.
    static lang::Event<>& Quitting();

    /// The resources root.
    static const std::string& AssetsPath();
    /// The read-only streaming-assets folder inside the resources root.
    static std::string StreamingAssetsPath();
    /// The user's data directory.
    static const std::string& PersistentDataPath();

    /// The application identifier, as a phone's package name ("com.maker.game"); empty until the program
    /// sets it. Main thread.
    static const std::string& Identifier();
    static void SetIdentifier(std::string identifier);
    /// How the device reaches the internet now, from the installed source; through a local area network while
    /// none is installed. Main thread.
    static NetworkReachability InternetReachability();
    /// Installs the source (empty: back to the default).
    static void SetInternetReachabilitySource(std::function<NetworkReachability()> source);
};

}  // namespace engine
