#pragma once
// The base of everything Resources loads: settings assets, text, templates, and what the drawing and sound
// modules plug in (sprites, clips). Assets are shared: Resources keeps one per resource path and hands out
// std::shared_ptr to it, so an asset lives while its holders or the cache do. Main thread only.

#include <string>

#include "platform/engine/core/Object.h"

namespace engine {

namespace detail {
struct AssetAccess;
}

class Asset : public Object {
  public:
    /// The last part of its resource path ("Arsenal" for "Game/Arsenal"), unless renamed.
    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    /// The resource path it was loaded from ("Game/Arsenal"); empty for an asset made in code.
    const std::string& ResourcePath() const { return resourcePath_; }

  protected:
    Asset() = default;

  private:
    friend struct detail::AssetAccess;

    std::string name_;
    std::string resourcePath_;
};

/// "Engine.Asset" in the type registry.
void DescribeType(lang::TypeBuilder<Asset>& t);

}  // namespace engine
