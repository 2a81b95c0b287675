#pragma once
// What a module plugs into Resources to load its own kinds of file: the drawing module registers one for
// .png sprites and textures, the sound module one for .wav clips. See Resources::RegisterLoader.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace lang {
class Type;
}

namespace engine {

class Asset;

/// One file a loader is asked to turn into an asset.
struct AssetFile {
    std::string resourcePath;        ///< "Art/Coin"
    std::filesystem::path filePath;  ///< "<assets root>/Art/Coin.png"
    std::string bytes;               ///< the whole file
};

struct AssetLoader {
    /// The file extension it reads, without the dot ("png"). A loader for "json" is asked only for .json
    /// files whose "$type" is its asset type or derives from it, with the file's fields left to it.
    std::string extension;
    /// The asset type it makes (registered, derived from engine::Asset). Load<T> asks it when this type is a
    /// T.
    const lang::Type* produces = nullptr;
    /// Makes the asset, or returns null after logging why the file is unusable (with its path). Exceptions
    /// it throws are caught and logged the same way.
    std::function<std::shared_ptr<Asset>(const AssetFile& file)> load;
};

}  // namespace engine
