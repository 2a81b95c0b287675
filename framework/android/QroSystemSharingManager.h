#pragma once
// The platform's share sheet. Android offers none through this facade: every Share shares nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/Texture2D.h"

namespace framework {

class QroSystemSharingManager {
  public:
    static void Share(const std::string& text, const std::string& imagePath, const std::string& url);
    static void Share(const std::string& text, const std::shared_ptr<engine::Texture2D>& imageTexture,
                      const std::string& url);
    static void Share(const std::string& text, const std::vector<uint8_t>& imageBytes, int32_t widthImage,
                      int32_t heightImage, const std::string& url);
};

}  // namespace framework
