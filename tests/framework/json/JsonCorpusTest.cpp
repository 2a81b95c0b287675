// Replays the fuzzing seeds (fuzz/corpus/json) through the fuzz target in the ordinary test build, so the
// readers' round-trip check runs with every ./test, not only under tools/fuzz-json.sh.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

TEST(JsonReaderCorpus, EverySeedReadsAndRoundTrips) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(JSON_CORPUS_DIR)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string text = bytes.str();
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size()), 0);
        ++files;
    }
    ASSERT_GT(files, 0) << "no seeds in " << JSON_CORPUS_DIR;
}
