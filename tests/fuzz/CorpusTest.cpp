// Replays a fuzz target's seeds (fuzz/corpus/<name>/) through the target in the ordinary test build, so its
// checks run with every ./test, not only under tools/fuzz.sh.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(FuzzCorpus, EverySeedPassesTheTargetsChecks) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(CORPUS_DIR)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string data = bytes.str();
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.data()), data.size()), 0);
        ++files;
    }
    ASSERT_GT(files, 0) << "no seeds in " << CORPUS_DIR;
}
