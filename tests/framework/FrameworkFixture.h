#pragma once
// Test fixtures for the framework. The framework keeps process-wide state (the locator's container, the
// scheduler instance, singleton bookkeeping, cached settings assets); every case starts and ends with it
// reset, so cases do not see each other's services.
//
//     class QueueTest : public framework::testing::EngineFrameworkTest {};
//
// EngineFrameworkTest adds a headless engine on a manual clock (engine::testing::EngineFixture), created
// after the reset and shut down before the final one; AssetsRoot() is a fresh resources root for the case.

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/util/StaticState.h"
#include "platform/engine/testing/EngineFixture.h"

namespace framework::testing {

class FrameworkTest : public ::testing::Test {
  protected:
    FrameworkTest() { StaticState::ResetAll(); }
    ~FrameworkTest() override { StaticState::ResetAll(); }
};

/// A temporary resources root, removed with the object.
class TemporaryAssets {
  public:
    TemporaryAssets() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("framework-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
    }
    ~TemporaryAssets() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& Root() const { return root_; }
    /// Writes `text` to the file at `relative` below the root (folders made as needed).
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

  private:
    std::filesystem::path root_;
};

/// Holds the case's resources root; a base, so it exists before the engine that reads it.
struct AssetsHolder {
    TemporaryAssets assets;
};

class EngineFrameworkTest : public FrameworkTest,
                            protected AssetsHolder,
                            protected engine::testing::EngineFixture {
  protected:
    EngineFrameworkTest() : engine::testing::EngineFixture(Settings(assets)) {}
    const TemporaryAssets& Assets() const { return assets; }

  private:
    static engine::EngineSettings Settings(const TemporaryAssets& assets) {
        engine::EngineSettings s;
        s.assetsPath = assets.Root().string();
        s.dataPath = (assets.Root() / "data").string();
        return s;
    }
};

}  // namespace framework::testing
