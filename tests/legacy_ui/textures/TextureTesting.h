#pragma once
// Shared by the texture tests: a temporary resources root with the engine on a manual clock, PNG files
// written into it, and the texture cache emptied after each test.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/util/StaticState.h"
#include "legacy_ui/Registration.h"
#include "legacy_ui/textures/TextureCache.h"
#include "platform/engine/render/Sprites.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/testing/EngineFixture.h"
#include "tests/platform/engine/AssetsFolder.h"

namespace legacy_ui::testing {

class TextureTest : public ::testing::Test,
                    protected engine::test::AssetsFolder,
                    protected engine::testing::EngineFixture {
  protected:
    TextureTest() : EngineFixture(Settings()) {
        framework::StaticState::ResetAll();  // singletons of earlier tests are gone with their engines
        RegisterTypes();
    }
    ~TextureTest() override { TextureCache::Clear(); }

    /// Writes a PNG of one row of pixels, left to right, under the root; returns its file path.
    std::filesystem::path WritePng(const std::string& relativePath, const std::vector<engine::Color32>& row) {
        engine::Texture2D image(static_cast<int>(row.size()), 1);
        for (size_t x = 0; x < row.size(); ++x) image.SetPixel(static_cast<int>(x), 0, row[x]);
        const std::filesystem::path file = assets.Path() / relativePath;
        std::string error;
        EXPECT_TRUE(engine::Sprites::SavePng(image, file, &error)) << error;
        return file;
    }
    /// Writes a text file under the root.
    void WriteFile(const std::string& relativePath, const std::string& text) {
        const std::filesystem::path file = assets.Path() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        engine::test::WriteFileBytes(file, text);
    }
};

}  // namespace legacy_ui::testing
