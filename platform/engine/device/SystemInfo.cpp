/*
 * Supplies an identifier for the install from memory, else from its file, else newly generated and
 * written back. The file's content is validated before use, and the result is cached together with
 * the folder it came from.
 */
#include "platform/engine/device/SystemInfo.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "platform/engine/device/Application.h"
#include "platform/lang/Guid.h"
#include "platform/lang/Log.h"

namespace engine {
namespace {

// Accepts exactly what the "N" format below writes: 32 digits without hyphens. Upper-case digits
// fail, so a file holding them is replaced.
bool IsIdentifier(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

struct Kept {
    std::mutex mutex;
    std::string folder;  ///< the data directory the identifier belongs to
    std::string id;
};

}  // namespace

std::string SystemInfo::DeviceUniqueIdentifier() {
    const std::filesystem::path folder = Application::PersistentDataPath();
    static Kept kept;
    std::lock_guard lock(kept.mutex);
    // The folder is compared as well, so an engine started later with another data directory gets
    // that directory's identifier.
    if (!kept.id.empty() && kept.folder == folder.string()) return kept.id;
    const std::filesystem::path file = folder / kDeviceIdFile;
    std::string id;
    if (std::ifstream in(file); in) std::getline(in, id);
    // A missing or empty file leaves `id` empty, which fails the same test as damaged content.
    if (!IsIdentifier(id)) {
        id = lang::Guid::NewGuid().ToString("N");
        std::error_code ignored;
        // A failure here needs no check of its own: the file then fails to open and the flush
        // below reports it.
        std::filesystem::create_directories(folder, ignored);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        if (!out.flush())
            lang::Log::Warning("SystemInfo", "Cannot keep the device identifier in " + file.string() + ": " +
                                                 std::strerror(errno) + "; it is new on every run");
    }
    kept.folder = folder.string();
    // Cached even when writing failed, so later calls for this folder return the same value
    // without a second warning.
    kept.id = id;
    return id;
}

}  // namespace engine
