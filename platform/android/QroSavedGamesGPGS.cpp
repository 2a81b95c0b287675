/*
 * Keeps one saved text in a file and reports the outcome of loads and saves to two Java listeners.
 * The registered lambdas lead to Load, Save and Delete, each of which first checks IsReady, which
 * asks QroSocialGPGS for permissions, and the scripted failure flags. Flags and listeners are
 * copied under mutex_, then the file work runs under fileMutex_, so slow disk access does not
 * block the setters. Results are posted after both locks are released.
 */
#include "platform/android/QroSavedGamesGPGS.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/android/JavaClassDefinition.h"
#include "platform/android/JavaRuntime.h"
#include "platform/android/QroSocialGPGS.h"
#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/lang/Log.h"

#define KENDRAL_CALLBACK "Lcom/kendral/QroActivity/IKendralCallback;"

namespace android {

QroSavedGamesGPGS::QroSavedGamesGPGS(JavaRuntime& runtime, QroSocialGPGS& social)
    : runtime_(runtime), social_(social) {
    JavaClassDefinition& cls = runtime.DefineClass(std::string(ClassName));
    cls.DefineStatic("QroSavedGamesGPGSInit", "()V", [this](const JavaArgs&) {
        std::lock_guard lock(mutex_);
        initialized_ = true;
        return JavaValue();
    });
    cls.DefineStatic("QroSavedGamesGPGSSetCallbacks", "(" KENDRAL_CALLBACK KENDRAL_CALLBACK ")V",
                     [this](const JavaArgs& args) {
                         std::lock_guard lock(mutex_);
                         savedListener_ = args[0].AsProxy();
                         loadedListener_ = args[1].AsProxy();
                         return JavaValue();
                     });
    cls.DefineStatic("QroSavedGamesGPGSLoadGameProgress", "()V", [this](const JavaArgs&) {
        Load();
        return JavaValue();
    });
    cls.DefineStatic("QroSavedGamesGPGSSaveGameProgress", "(Ljava/lang/String;)V",
                     [this](const JavaArgs& args) {
                         Save(args[0].AsString());
                         return JavaValue();
                     });
    cls.DefineStatic("QroSavedGamesGPGSDeleteGameProgress", "()V", [this](const JavaArgs&) {
        Delete();
        return JavaValue();
    });
}

std::filesystem::path QroSavedGamesGPGS::SavedGamePath() {
    return engine::UserDataDirectory::Get() / FileName;
}

std::optional<std::string> QroSavedGamesGPGS::SavedText() const {
    const std::filesystem::path path = SavedGamePath();
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be checked is treated as having
    // no save.
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the input stream and not `text`: an empty file puts `text` in a failed state because
    // no characters were inserted, yet it is a valid empty save.
    if (!in) {
        lang::Log::Error(LogCategory,
                         "Cannot read the saved game " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    return text.str();
}

bool QroSavedGamesGPGS::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// Signing in alone is not enough: a new session starts with the profile and games permissions, so
// the Drive app-folder one must be requested after each sign-in.
bool QroSavedGamesGPGS::IsReady() const {
    return IsInitialized() && social_.HasPermission(QroSocialGPGS::PermissionDriveAppFolder) &&
           social_.HasPermission(QroSocialGPGS::PermissionGamesLite);
}

void QroSavedGamesGPGS::SetReadFails(bool fails) {
    std::lock_guard lock(mutex_);
    readFails_ = fails;
}

void QroSavedGamesGPGS::SetWriteFails(bool fails) {
    std::lock_guard lock(mutex_);
    writeFails_ = fails;
}

void QroSavedGamesGPGS::Load() {
    // Evaluated before mutex_ is taken, since IsInitialized locks the same non-recursive mutex.
    const bool ready = IsReady();
    JavaProxyRef listener;
    bool fails;
    {
        std::lock_guard lock(mutex_);
        // The listener is fixed here, so replacing it during the file work does not redirect this
        // result.
        listener = loadedListener_;
        fails = readFails_;
    }
    // Starts as null, which is what the listener gets when the player is not ready or the read
    // fails.
    JavaString text;
    if (!ready) {
        lang::Log::Warning(LogCategory,
                           "Cannot load the saved game: not signed in with the saved-games permissions.");
    } else if (fails) {
        lang::Log::Error(LogCategory, "Cannot load the saved game: the read failed.");
    } else {
        std::lock_guard file(fileMutex_);
        std::error_code ec;
        // SavedText returns no value both for a missing file and for an unreadable one. Checking
        // first keeps them apart: missing gives empty text, unreadable gives null.
        if (!std::filesystem::exists(SavedGamePath(), ec))
            text = std::string();  // nothing saved yet
        else
            text = SavedText();
    }
    runtime_.PostProxyCall(std::move(listener), "OnCallback", {JavaValue(std::move(text))});
}

void QroSavedGamesGPGS::Save(const JavaString& text) {
    const bool ready = IsReady();
    JavaProxyRef listener;
    bool fails;
    {
        std::lock_guard lock(mutex_);
        listener = savedListener_;
        fails = writeFails_;
    }
    bool saved = false;
    if (!ready) {
        lang::Log::Warning(LogCategory,
                           "Cannot save the game: not signed in with the saved-games permissions.");
    } else if (fails || !text) {
        lang::Log::Error(LogCategory, fails ? "Cannot save the game: the write failed."
                                            : "Cannot save the game: no text.");
    } else {
        std::lock_guard file(fileMutex_);
        const std::filesystem::path directory = engine::UserDataDirectory::CreateAndGet();
        // Without a directory nothing is written and `saved` stays false.
        if (!directory.empty()) {
            const std::filesystem::path path = directory / FileName;
            std::filesystem::path temporary = path;
            // The temporary file sits beside the real one, so the rename stays within one file
            // system and replaces the old save in one step.
            temporary += ".tmp";
            {
                std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
                out << *text;
                // Pushes buffered bytes out before the state is tested; otherwise a full disk
                // might show up only on closing, after `saved` was set. The enclosing block then
                // closes the file before the rename.
                out.flush();
                saved = static_cast<bool>(out);
            }
            std::error_code ec;
            if (saved) std::filesystem::rename(temporary, path, ec);
            if (!saved || ec) {
                saved = false;
                lang::Log::Error(LogCategory, "Cannot write the saved game " + path.string() + ": " +
                                                  (ec ? ec.message() : std::string(std::strerror(errno))));
                // Reuses `ec` because a failed clean-up does not change the result, which is
                // already false.
                std::filesystem::remove(temporary, ec);
            }
        }
    }
    runtime_.PostProxyCall(std::move(listener), "OnCallback", {JavaValue(saved)});
}

// Has no listener to answer, so its failures appear in the log alone.
void QroSavedGamesGPGS::Delete() {
    bool fails;
    {
        std::lock_guard lock(mutex_);
        fails = writeFails_;
    }
    if (!IsReady() || fails) {
        lang::Log::Warning(LogCategory, "The saved game was not deleted.");
        return;
    }
    std::lock_guard file(fileMutex_);
    std::error_code ec;
    // Removing a file that does not exist is not an error, so deleting without a save passes
    // quietly.
    std::filesystem::remove(SavedGamePath(), ec);
    if (ec) lang::Log::Error(LogCategory, "Cannot delete the saved game: " + ec.message());
}

}  // namespace android

#undef KENDRAL_CALLBACK
