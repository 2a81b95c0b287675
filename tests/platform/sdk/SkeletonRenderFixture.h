#pragma once
// A headless engine drawing into its offscreen image (RenderFixture: 10 pixels a world unit, world (0, 0) at
// screen pixel (50, 100)) over a temporary assets folder holding one white picture, "Parts/white", and a
// small skeleton to draw with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Sprites.h"
#include "platform/sdk/skeletal/SkeletonAnimation.h"
#include "platform/sdk/skeletal/SkeletonData.h"
#include "platform/sdk/skeletal/SkeletonRenderer.h"
#include "tests/platform/engine/AssetsFolder.h"
#include "tests/platform/engine/TemporaryDirectory.h"
#include "tests/platform/engine/render/RenderFixture.h"

namespace sdktest {

// A totem on the root: a red back plate (x -2..2, y -2..2), a green front plate drawn after it
// (x 1..3, y -1..1), a blue head on its own bone (x -1..1, y 3..5, lifted by "lift") and a white arm on a
// bone turned a quarter (x -3.5..-2.5, y -5..-3). Every attachment is the same white picture, coloured by
// its slot, so what shows where tells which attachment drew last.
inline constexpr const char* kTotem = R"({
  "bones": [
    { "name": "root" },
    { "name": "neck", "parent": "root", "y": 4 },
    { "name": "arm", "parent": "root", "x": -3, "y": -5, "rotation": 90 }
  ],
  "slots": [
    { "name": "back", "bone": "root", "attachment": "plate", "color": [1, 0, 0, 1] },
    { "name": "front", "bone": "root", "attachment": "plate", "color": [0, 1, 0, 1] },
    { "name": "head", "bone": "neck", "attachment": "head", "color": [0, 0, 1, 1] },
    { "name": "arm", "bone": "arm", "attachment": "arm" }
  ],
  "skins": { "default": {
    "back": { "plate": { "sprite": "Parts/white", "width": 4, "height": 4, "material": "Wood" } },
    "front": { "plate": { "sprite": "Parts/white", "x": 2, "width": 2, "height": 2 } },
    "head": { "head": { "sprite": "Parts/white", "width": 2, "height": 2 } },
    "arm": { "arm": { "sprite": "Parts/white", "x": 1, "width": 2, "height": 1 } }
  } },
  "animations": {
    "lift": { "duration": 1, "bones": { "neck": { "translate": [ { "time": 0 }, { "time": 1, "y": 2 } ] } } }
  }
})";

// The assets folder comes first, so it outlives the engine.
class SkeletonRenderFixture : public ::testing::Test,
                              protected engine::test::AssetsFolder,
                              protected enginetest::RenderFixture {
  protected:
    SkeletonRenderFixture() : RenderFixture(WithAssets(assets)) {
        std::filesystem::create_directories(assets / "Parts");
        engine::test::WriteFileBytes(
            assets / "Parts/white.json",
            R"({"shape": "box", "width": 8, "height": 8, "fill": "#FFFFFF", "pixelsPerUnit": 8})");
        engine::Sprites::ClearCache();
        MakeCamera();
    }
    ~SkeletonRenderFixture() override { engine::Sprites::ClearCache(); }

    static engine::EngineSettings WithAssets(const engine::test::TemporaryDirectory& assets) {
        engine::EngineSettings settings = enginetest::RenderSettingsForTests();
        settings.assetsPath = assets.Path().string();
        return settings;
    }

    /// The totem with a renderer, at the origin.
    sdk::SkeletonAnimation* MakeTotem(const std::string& name = "Totem") {
        auto* go = engine::GameObject::Create(name);
        auto* animation = go->AddComponent<sdk::SkeletonAnimation>();
        animation->skeletonData = totem_;
        animation->Initialize();
        renderer_ = go->AddComponent<sdk::SkeletonRenderer>();
        return animation;
    }
    sdk::SkeletonRenderer* Renderer() const { return renderer_; }
    /// The totem's data, for components other than the world renderer.
    const std::shared_ptr<sdk::SkeletonData>& TotemData() const { return totem_; }

    /// Items drawn through the fixture camera, in drawing order, by the renderer they came from.
    std::vector<int> DrawnSources() {
        std::vector<int> out;
        for (const auto& item : GetEngine().Render().LastFrame().Passes()[0].list.Items())
            out.push_back(item.source);
        return out;
    }

  private:
    std::shared_ptr<sdk::SkeletonData> totem_ = [] {
        std::string error;
        auto data = sdk::SkeletonData::Parse(kTotem, "Totem", error);
        if (!data) throw std::runtime_error(error);
        return data;
    }();
    sdk::SkeletonRenderer* renderer_ = nullptr;
};

}  // namespace sdktest
