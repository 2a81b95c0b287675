/*
 * Checks how the folder for user data is chosen, overridden and created. DefaultFor takes the two
 * environment values as arguments, so its cases need not touch the real environment. Set changes a
 * location that Get and CreateAndGet then share across the process, so a test that sets it has to
 * reset it. Create works on the path it is given and reports failure by returning false and
 * logging an error.
 */
#include <gtest/gtest.h>

#include "platform/engine/storage/UserDataDirectory.h"
#include "platform/lang/Log.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(UserDataDirectory, DefaultFollowsTheXdgDataHomeThenTheHome) {
    const fs::path temp = fs::temp_directory_path() / "arena-shooter";
    struct Case {
        const char* xdg;
        const char* home;
        fs::path expected;
    } cases[] = {
        {"/data/xdg", "/home/ada", "/data/xdg/arena-shooter"},
        {nullptr, "/home/ada", "/home/ada/.local/share/arena-shooter"},
        {"", "/home/ada", "/home/ada/.local/share/arena-shooter"},
        {"relative/xdg", "/home/ada", "/home/ada/.local/share/arena-shooter"},  // relative ones are ignored
        {"/data/xdg", nullptr, "/data/xdg/arena-shooter"},
        {nullptr, nullptr, temp},
        {nullptr, "relative/home", temp},
    };
    // With XDG unset and HOME "relative/home", neither value is an absolute path, so the temp
    // folder is the last resort.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdg ? c.xdg : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(UserDataDirectory::DefaultFor(c.xdg, c.home), c.expected);
    }
}

TEST(UserDataDirectory, ASetDirectoryIsUsedAndCreatedOnDemandUntilReset) {
    test::TemporaryDirectory dir;
    fs::path data = dir / "a" / "b";
    UserDataDirectory::Set(data);
    EXPECT_EQ(UserDataDirectory::Get(), data);
    EXPECT_FALSE(fs::exists(data)) << "Get must not create it";
    EXPECT_EQ(UserDataDirectory::CreateAndGet(), data);
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_EQ(UserDataDirectory::CreateAndGet(), data);  // already there

    // An empty path removes the override, which also keeps it from reaching later tests in the
    // same process.
    UserDataDirectory::Set({});
    EXPECT_EQ(UserDataDirectory::Get(), UserDataDirectory::Default());
}

TEST(UserDataDirectory, CreateReportsAFileInTheWay) {
    test::TemporaryDirectory dir;
    test::WriteFileBytes(dir / "file", "keep me");
    // The file blocks creation in two ways: as the target itself and as the parent of the target.
    for (const fs::path& target : {dir / "file", dir / "file" / "below"}) {
        SCOPED_TRACE(target.string());
        // A fresh capture for each target keeps the expected count at one record per pass.
        lang::LogCapture capture;
        EXPECT_FALSE(UserDataDirectory::Create(target));
        ASSERT_EQ(capture.Records().size(), 1u);
        EXPECT_EQ(capture.Records()[0].level, lang::LogLevel::Error);
        EXPECT_TRUE(capture.Contains("The data directory " + target.string() + " could not be created: "));
    }
    EXPECT_EQ(test::ReadFileBytes(dir / "file"), "keep me");
}

}  // namespace
}  // namespace engine
