/*
 * Lays out small asset trees in a temporary directory, has GuidMap write its map file there, and
 * reads that file back. The result is parsed when only the pairs of identifier and path matter,
 * and compared byte for byte when the layout matters. The directory belongs to the fixture, which
 * gtest builds anew for each test, so no files pass from one test to the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/resources/GuidMap.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace engine {
namespace {

class GuidMapTest : public ::testing::Test {
  protected:
    // Paths are relative to the resource folder itself, so "A.json" here is listed in the map as
    // "Resources/A.json". Parent folders are made first, because opening a file does not create
    // them.
    void Write(const std::string& relative, const std::string& text = "x") {
        std::filesystem::path file = dir_ / relative;
        std::filesystem::create_directories(file.parent_path());
        test::WriteFileBytes(file, text);
    }
    // Parsing throws on invalid JSON and get throws on a value that is not a string, so a
    // malformed map fails the test. The std::map sorts by identifier, so this view says nothing
    // about the order in the file.
    std::map<std::string, std::string> Written() const {
        std::map<std::string, std::string> out;
        nlohmann::json map = nlohmann::json::parse(test::ReadFileBytes(dir_ / GuidMap::kMapFile));
        for (const auto& [id, path] : map.items()) out[id] = path.get<std::string>();
        return out;
    }

    test::TemporaryDirectory dir_;
};

TEST_F(GuidMapTest, IdentifiersAreTheHashOfTheProjectPath) {
    // Asset records keep these identifiers, so the scheme must never change: this one is FNV-1a 128 of the
    // path, worked out apart from this code.
    EXPECT_EQ(GuidMap::IdentifierOf("Resources/Game/Arsenal.json"), "718f0980050a71a4c93e0fc6f7fb2f38");
    // With no bytes to fold in, the hash stays at the FNV-1a 128 offset basis.
    EXPECT_EQ(GuidMap::IdentifierOf(""), "6c62272e07bb014262b821756295c58d");
    EXPECT_NE(GuidMap::IdentifierOf("Resources/a.json"), GuidMap::IdentifierOf("Resources/b.json"));
    EXPECT_EQ(GuidMap::ProjectPathOf("Game/Arsenal.json"), "Resources/Game/Arsenal.json");
    EXPECT_EQ(GuidMap::ProjectPathOf("StreamingAssets/Levels/1.csv"), "StreamingAssets/Levels/1.csv");
}

TEST_F(GuidMapTest, TheMapCoversEveryAssetButHiddenFilesAndItself) {
    Write("Game/Arsenal.json");
    Write("Settings.json");
    Write("StreamingAssets/Levels/1.csv");
    Write(".gitkeep");
    Write("Game/.cache/junk.json");
    // An earlier map is already in place: it must be left out of the listing and still be
    // replaced.
    Write(GuidMap::kMapFile, "{}");
    std::string error;
    ASSERT_EQ(GuidMap::Write(dir_.Path(), error), GuidMap::WriteResult::Written) << error;
    std::map<std::string, std::string> expected;
    for (const char* path :
         {"Resources/Game/Arsenal.json", "Resources/Settings.json", "StreamingAssets/Levels/1.csv"})
        expected[GuidMap::IdentifierOf(path)] = path;
    EXPECT_EQ(Written(), expected);
}

TEST_F(GuidMapTest, TheFileIsRewrittenOnlyWhenTheAssetsChange) {
    Write("A.json");
    std::string error;
    ASSERT_EQ(GuidMap::Write(dir_.Path(), error), GuidMap::WriteResult::Written) << error;
    std::string first = test::ReadFileBytes(dir_ / GuidMap::kMapFile);
    EXPECT_EQ(GuidMap::Write(dir_.Path(), error), GuidMap::WriteResult::Unchanged);
    Write("B/C.txt");
    ASSERT_EQ(GuidMap::Write(dir_.Path(), error), GuidMap::WriteResult::Written) << error;
    EXPECT_EQ(Written().size(), 2u);
    EXPECT_EQ(Written().at(GuidMap::IdentifierOf("Resources/A.json")), "Resources/A.json");
    // Entries are listed in path order, so a new asset shows up as one added line.
    EXPECT_EQ(test::ReadFileBytes(dir_ / GuidMap::kMapFile),
              "{\n  \"" + GuidMap::IdentifierOf("Resources/A.json") + "\": \"Resources/A.json\",\n  \"" +
                  GuidMap::IdentifierOf("Resources/B/C.txt") + "\": \"Resources/B/C.txt\"\n}\n");
    EXPECT_NE(first, test::ReadFileBytes(dir_ / GuidMap::kMapFile));
}

TEST_F(GuidMapTest, AMissingFolderFails) {
    std::string error;
    // A failed write must also not create the folder it was pointed at.
    EXPECT_EQ(GuidMap::Write(dir_ / "absent", error), GuidMap::WriteResult::Failed);
    EXPECT_NE(error.find("is not a folder"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "absent"));
}

}  // namespace
}  // namespace engine
