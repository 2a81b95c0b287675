#pragma once
// A native (platform) texture loader that TextureManager can hand loading and releasing to. Native textures
// are pointer-sized handles; the null handle is none. A loader reports finished loads through the two
// callbacks given to Init, possibly on threads of its own.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/android/TextureInfo.h"

namespace framework {

/// A native texture handle; 0 is none.
using NativeTexturePtr = intptr_t;

class ITextureLoader {
  public:
    /// (textureID, newTexturePointer) of a finished or failed load.
    using TextureCallback =
        std::function<void(NativeTexturePtr textureID, NativeTexturePtr newTexturePointer)>;

    virtual ~ITextureLoader() = default;
    virtual void Init(TextureCallback callbackLoad, TextureCallback callbackFail) = 0;
    virtual TextureInfo GetInfo(const std::string& imagePath) = 0;
    virtual NativeTexturePtr LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
    virtual NativeTexturePtr LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(NativeTexturePtr texturePointer) = 0;
    virtual void Deinit() = 0;
};

}  // namespace framework
