/*
 * Walks an asset folder, gives each file it keeps an identifier hashed from its path, and stores
 * the pairs as JSON text. Write drives the rest: Build collects the paths and turns them into
 * entries through ProjectPathOf and IdentifierOf, Format renders them, and the text is compared
 * with the file on disk before anything is replaced. The functions share no state; results travel
 * through the map and error arguments.
 */
#include "platform/engine/resources/GuidMap.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

namespace fs = std::filesystem;

// FNV-1a, 128 bits: offset basis and prime as published for that width.
constexpr unsigned __int128 kOffsetBasis =
    (static_cast<unsigned __int128>(0x6c62272e07bb0142ULL) << 64) | 0x62b821756295c58dULL;
constexpr unsigned __int128 kPrime = (static_cast<unsigned __int128>(0x0000000001000000ULL) << 64) | 0x13bULL;

// Looks at each component of the path, so "Art/.cache/a.png" is hidden through its folder although
// the file name has no leading dot.
bool IsHidden(const fs::path& relative) {
    for (const auto& part : relative) {
        std::string name = part.string();
        if (!name.empty() && name.front() == '.' && name != "." && name != "..") return true;
    }
    return false;
}

}  // namespace

std::string GuidMap::ProjectPathOf(const fs::path& relative) {
    std::string path = relative.generic_string();
    if (path.rfind("StreamingAssets/", 0) == 0) return path;
    return "Resources/" + path;
}

std::string GuidMap::IdentifierOf(std::string_view projectPath) {
    unsigned __int128 hash = kOffsetBasis;
    // Read as unsigned char, because a negative char would be sign-extended and flip the upper
    // bits of the hash for bytes above 0x7F.
    for (unsigned char c : projectPath) {
        hash ^= c;
        // Wraps modulo 2^128, which is the arithmetic the hash is defined in.
        hash *= kPrime;
    }
    static const char digits[] = "0123456789abcdef";
    std::string out(32, '0');
    // Filled from the right, since the lowest four bits are the last digit; the fixed 32 places
    // keep leading zeros.
    for (int i = 31; i >= 0; --i) {
        out[static_cast<size_t>(i)] = digits[static_cast<unsigned>(hash & 0xF)];
        hash >>= 4;
    }
    return out;
}

bool GuidMap::Build(const fs::path& assetsRoot, std::map<std::string, std::string>& map, std::string& error) {
    map.clear();
    std::error_code ec;
    if (!fs::is_directory(assetsRoot, ec)) {
        error = assetsRoot.string() + " is not a folder";
        return false;
    }
    std::vector<std::string> paths;
    fs::recursive_directory_iterator it(assetsRoot, ec), end;
    // increment(ec) reports a failed step through ec where ++ would throw; the loop then ends and
    // the check below turns it into an error.
    for (; !ec && it != end; it.increment(ec)) {
        fs::path relative = it->path().lexically_relative(assetsRoot);
        if (IsHidden(relative)) {
            // Skipping the entry alone would still descend into the folder.
            if (it->is_directory(ec)) it.disable_recursion_pending();
            continue;
        }
        // If the map listed itself, the run after the first write would see one more file and
        // produce a different text.
        if (!it->is_regular_file(ec) || relative.generic_string() == kMapFile) continue;
        paths.push_back(ProjectPathOf(relative));
    }
    if (ec) {
        error = "cannot read " + assetsRoot.string() + ": " + ec.message();
        return false;
    }
    for (const std::string& path : paths) {
        auto [entry, added] = map.emplace(IdentifierOf(path), path);
        if (!added) {
            error = entry->second + " and " + path + " have the same identifier " + entry->first;
            return false;
        }
    }
    return true;
}

std::string GuidMap::Format(const std::map<std::string, std::string>& map) {
    std::vector<std::pair<std::string, std::string>> byPath(map.begin(), map.end());
    // The incoming map is ordered by hash. Sorting by path works together with ordered_json, which
    // keeps insertion order where plain json would sort by key again.
    std::sort(byPath.begin(), byPath.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    for (const auto& [id, path] : byPath) document[id] = path;
    return document.dump(2) + "\n";
}

GuidMap::WriteResult GuidMap::Write(const fs::path& assetsRoot, std::string& error) {
    std::map<std::string, std::string> map;
    if (!Build(assetsRoot, map, error)) return WriteResult::Failed;
    std::string text = Format(map);
    fs::path file = assetsRoot / kMapFile;
    {
        // Binary, so the comparison sees the exact bytes. The block closes the file before the
        // rename below replaces it.
        std::ifstream in(file, std::ios::binary);
        std::ostringstream old;
        if (in) old << in.rdbuf();
        if (in && old.str() == text) return WriteResult::Unchanged;
    }
    std::error_code ec;
    // ec is not tested here: if the folder is still missing, opening the temporary file fails and
    // that is reported.
    fs::create_directories(file.parent_path(), ec);
    // Written aside and renamed, so a reader never sees half a map.
    fs::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out) {
            error = "cannot write " + temporary.string();
            return WriteResult::Failed;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        error = "cannot replace " + file.string() + ": " + ec.message();
        // This call overwrites ec, so the message has to be built before it.
        fs::remove(temporary, ec);
        return WriteResult::Failed;
    }
    return WriteResult::Written;
}

}  // namespace engine
