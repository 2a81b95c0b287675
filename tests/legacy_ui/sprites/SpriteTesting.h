#pragma once
// Shared by the sprite and mesh tests: an engine on a manual clock with the toolkit registered, and sprite
// collections made in code.

#include <memory>
#include <string>

#include "framework/util/StaticState.h"
#include "legacy_ui/Registration.h"
#include "legacy_ui/sprites/zindleSpriteCollectionData.h"
#include "tests/framework/FrameworkFixture.h"

namespace legacy_ui::testing {

class SpriteTest : public framework::testing::EngineFrameworkTest {
  protected:
    SpriteTest() { RegisterTypes(); }
};

/// A quad sprite `w` x `h` around its centre with an untrimmed box of the same size, drawn with `material`.
inline zindleSpriteDefinition MakeQuad(const std::string& name, float w, float h,
                                       std::shared_ptr<engine::Material> material = nullptr) {
    zindleSpriteDefinition d;
    d.name = name;
    d.positions = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}};
    d.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    d.indices = {0, 3, 1, 2, 3, 0};
    d.boundsData = {{0, 0, 0}, {w, h, 0}};
    d.untrimmedBoundsData = d.boundsData;
    d.materialInst = std::move(material);
    return d;
}

/// `count` quads named "s0".."s<count-1>", sprite i being (10 + i) x 20, each with a material of its own.
inline std::shared_ptr<zindleSpriteCollectionData> MakeCollection(int count,
                                                                  const std::string& name = "Test") {
    auto collection = std::make_shared<zindleSpriteCollectionData>();
    collection->SetName(name);
    for (int i = 0; i < count; ++i) {
        auto material = std::make_shared<engine::Material>();
        material->name = "m" + std::to_string(i);
        collection->spriteDefinitions.push_back(
            MakeQuad("s" + std::to_string(i), 10.0f + static_cast<float>(i), 20.0f, material));
    }
    return collection;
}

}  // namespace legacy_ui::testing
