#pragma once
// What a native texture loader knows of an image file before loading it.
#include <cstdint>

namespace framework {

struct TextureInfo {
    bool exist = false;
    int32_t width = 0;
    int32_t height = 0;

    friend bool operator==(const TextureInfo&, const TextureInfo&) = default;
};

}  // namespace framework
