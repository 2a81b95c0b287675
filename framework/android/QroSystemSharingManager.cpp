/*
 * Empty bodies for an image given by path, as a texture or as raw bytes; callers get no sign that
 * nothing was shared.
 */
#include "framework/android/QroSystemSharingManager.h"

namespace framework {

void QroSystemSharingManager::Share(const std::string&, const std::string&, const std::string&) {}

void QroSystemSharingManager::Share(const std::string&, const std::shared_ptr<engine::Texture2D>&,
                                    const std::string&) {}

void QroSystemSharingManager::Share(const std::string&, const std::vector<uint8_t>&, int32_t, int32_t,
                                    const std::string&) {}

}  // namespace framework
