#pragma once
// The makers' saved-games class "com.kendral.QroSocialGPGS.QroSavedGamesGPGS" as this desktop's device has
// it: the player's cloud save is one text, kept here in the file "gpgs-saved-game.json" in the user data
// directory (engine::UserDataDirectory), written through a temporary file so a failed write leaves the last
// save whole.
//
// "QroSavedGamesGPGSSetCallbacks" takes the saved listener (`OnCallback(boolean)`) and the loaded listener
// (`OnCallback(String)`); later calls replace them. Loading, saving and deleting work once
// "QroSavedGamesGPGSInit" was called and the player is signed in with the Drive app-folder and games
// permissions (QroSocialGPGS); otherwise a save reports false and a load reports null. A load with no save
// yet reports empty text. Each outcome reaches its listener on the Java thread; without a listener it is
// dropped.
//
// Tests script any call through JavaRuntime::Script, or make the file's reads and writes fail.

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/android/JavaValue.h"

namespace android {

class JavaRuntime;
class QroSocialGPGS;

class QroSavedGamesGPGS {
  public:
    static constexpr std::string_view ClassName = "com.kendral.QroSocialGPGS.QroSavedGamesGPGS";
    static constexpr std::string_view FileName = "gpgs-saved-game.json";
    static constexpr const char* LogCategory = "QroSavedGamesGPGS";

    /// Defines the Java class in `runtime`; both arguments must outlive this object.
    QroSavedGamesGPGS(JavaRuntime& runtime, QroSocialGPGS& social);
    QroSavedGamesGPGS(const QroSavedGamesGPGS&) = delete;
    QroSavedGamesGPGS& operator=(const QroSavedGamesGPGS&) = delete;

    /// The save's file in the user data directory in use now.
    static std::filesystem::path SavedGamePath();
    /// The text saved last; none without a save (or when the file cannot be read, logged).
    std::optional<std::string> SavedText() const;

    bool IsInitialized() const;
    /// Whether loads, saves and deletes work now (see the file comment).
    bool IsReady() const;
    /// Makes the file's reads (loads) or writes (saves and deletes) fail, as a full disk or a lost
    /// connection would, until set back.
    void SetReadFails(bool fails);
    void SetWriteFails(bool fails);

  private:
    void Load();
    void Save(const JavaString& text);
    void Delete();

    JavaRuntime& runtime_;
    QroSocialGPGS& social_;
    mutable std::mutex mutex_;
    std::mutex fileMutex_;  ///< one file operation at a time
    bool initialized_ = false;
    bool readFails_ = false;
    bool writeFails_ = false;
    JavaProxyRef savedListener_;
    JavaProxyRef loadedListener_;
};

}  // namespace android
