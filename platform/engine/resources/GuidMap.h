#pragma once
// The "guids" map the build writes into the streaming assets: a JSON object from asset identifier to project
// path, for every file under the assets folder. Data records name assets by identifier; the asset links of
// the framework read the map at start-up to find the path again.
//
// Project paths are what the links expect: a file under StreamingAssets/ keeps that folder
// ("StreamingAssets/Levels/1.csv"), any other file is a resource ("Resources/Game/Arsenal.json", loaded as
// "Game/Arsenal"). An identifier is the 128-bit FNV-1a hash of the project path's bytes as 32 lowercase hex
// digits: the same path always gets the same identifier, on every machine, with nothing to keep beside
// the assets; moving a file changes its identifier, so records that name it must be updated.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GuidMap {
  public:
    /// Where the map lives under the assets root.
    static constexpr const char* kMapFile = "StreamingAssets/guids";

    /// The project path of a file given relative to the assets root ('/' separators).
    static std::string ProjectPathOf(const std::filesystem::path& relative);
    static std::string IdentifierOf(std::string_view projectPath);

    /// identifier -> project path for every file under `assetsRoot`, except the map itself and anything
    /// hidden (a name starting with '.'). False with `error` set when the folder cannot be read or two paths
    /// share an identifier.
    static bool Build(const std::filesystem::path& assetsRoot, std::map<std::string, std::string>& map,
                      std::string& error);
    /// The map file's text: one entry per line in project-path order, ending with a newline.
    static std::string Format(const std::map<std::string, std::string>& map);

    enum class WriteResult { Unchanged, Written, Failed };
    /// Builds the map of `assetsRoot` and writes it to its map file when the text differs from what is there
    /// (so unchanged assets leave the file, and its time, alone). Failed with `error` set.
    static WriteResult Write(const std::filesystem::path& assetsRoot, std::string& error);
};

}  // namespace engine
