#pragma once
// A fresh preference store in a temporary directory for each test, and a look at what the database file
// holds by itself (what a power loss would leave, since a save checkpoints the write-ahead log into it).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/storage/PlayerPrefs.h"
#include "platform/engine/storage/PreferenceStore.h"
#include "tests/platform/engine/TemporaryDirectory.h"

class PrefsStore {
  public:
    PrefsStore() { engine::PlayerPrefs::Open(dir_->Path()); }
    ~PrefsStore() { engine::PlayerPrefs::Close(); }

    /// Closes the store and opens it again from its files, as a new process would.
    void Restart() {
        engine::PlayerPrefs::Close();
        engine::PlayerPrefs::Open(dir_->Path());
    }
    /// Whether the database file alone (without its log) holds the key: true once a save wrote it there.
    bool SavedInFile(const std::string& key) const {
        engine::test::TemporaryDirectory copy;
        std::filesystem::copy_file(dir_->Path() / engine::PreferenceStore::FileName,
                                   copy / engine::PreferenceStore::FileName);
        return engine::PreferenceStore(copy.Path()).HasKey(key);
    }

  private:
    std::unique_ptr<engine::test::TemporaryDirectory> dir_ =
        std::make_unique<engine::test::TemporaryDirectory>();
};

class PrefsTest : public ::testing::Test {
  protected:
    PrefsStore store_;
};
