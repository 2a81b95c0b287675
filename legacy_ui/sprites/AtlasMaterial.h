#pragma once
// Private to legacy_ui: the material a toolkit font or sprite collection draws with, made from the
// resource path of its atlas image (loaded through engine::Sprites: a PNG, or a shape described in JSON).

#include <memory>
#include <string>

#include "platform/engine/render/Material.h"

namespace legacy_ui::detail {

/// A new material with the atlas as "_MainTex"; untextured when `texturePath` is empty or the image cannot
/// be loaded (engine::Sprites logs that once per path).
std::shared_ptr<engine::Material> MakeAtlasMaterial(const std::string& texturePath, const std::string& shader,
                                                    const std::string& name);

}  // namespace legacy_ui::detail
