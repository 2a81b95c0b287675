#pragma once
// A temporary resources root for tests that load assets from files. List it as a base before the engine
// fixture and hand Settings() to the fixture, so the folder outlives the engine:
//     class LoadTest : public ::testing::Test, protected engine::test::AssetsFolder,
//                      protected engine::testing::EngineFixture {
//         LoadTest() : EngineFixture(Settings()) {}
//     };

#include "platform/engine/core/Engine.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace engine::test {

struct AssetsFolder {
    TemporaryDirectory assets;

    EngineSettings Settings() const {
        EngineSettings settings;
        settings.assetsPath = assets.Path().string();
        return settings;
    }
};

}  // namespace engine::test
