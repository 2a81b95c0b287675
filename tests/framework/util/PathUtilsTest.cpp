/*
 * Checks the path helpers on plain strings, mostly through tables of input and expected output,
 * and then the lookup of files and folders by partial path in a temporary assets root. The string
 * cases need no engine; the lookup cases find three JSON files that the fixture's constructor
 * writes before each case. Expected lookup results are built from that same root, and a log
 * capture opened before the first lookup holds the messages it gives.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/util/PathUtils.h"
#include "platform/lang/Log.h"
#include "tests/framework/FrameworkFixture.h"

namespace framework {
namespace {

struct PathCase {
    const char* input;
    const char* expected;
};

// The cut is at the last dot of the whole string, even when that dot is in a folder name:
// "dir.old/file" gives "dir". Without a dot the result is empty, not the input, so a path with no
// extension does not pass through unchanged.
TEST(PathUtilsTest, RemovePathExtension) {
    for (PathCase c : {PathCase{"a/b.png", "a/b"}, PathCase{"a/b", ""}, PathCase{".png", ""},
                       PathCase{"dir.old/file", "dir"}, PathCase{"a", ""}, PathCase{"", ""},
                       PathCase{"a.", ""}, PathCase{"x.tar.gz", "x.tar"}}) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(PathUtils::RemovePathExtension(c.input), c.expected);
    }
}

// A slash at the end does not count as a component of its own: "a/b/" loses b and gives "a". When
// one component is left the result is empty, and the leading slash of "/abc" goes with it.
TEST(PathUtilsTest, RemoveLastPathComponent) {
    for (PathCase c : {PathCase{"a/b/c", "a/b"}, PathCase{"a/b/", "a"}, PathCase{"abc", ""},
                       PathCase{"/abc", ""}, PathCase{"a/", ""}, PathCase{"", ""}}) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(PathUtils::RemoveLastPathComponent(c.input), c.expected);
    }
}

// Backslashes count as separators too and come out as forward slashes. Leading and trailing ones
// are dropped, so a rooted path becomes a relative one.
TEST(PathUtilsTest, ValidatePathSeparatorsKeepsOnlyTheNonEmptyPieces) {
    for (PathCase c : {PathCase{"/a//b\\c/", "a/b/c"}, PathCase{"\\\\", ""}, PathCase{"plain", "plain"}}) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(PathUtils::ValidatePathSeparators(c.input), c.expected);
    }
}

TEST(PathUtilsTest, PrefixesAreAddedOnce) {
    for (const char* p : {"/data/file.csv", "file:///data/x", "jar:file:///apk!/x"}) {
        SCOPED_TRACE(p);
        std::string once = PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(p));
        // The second pass runs over a path that carries its prefixes already and must leave it as
        // it is, whichever of the three forms it started from.
        EXPECT_EQ(PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix(once)), once);
    }
    EXPECT_EQ(PathUtils::AppendWwwFilePrefix("/data/x"), "file:///data/x");
}

TEST(PathUtilsTest, AppendPathComponentCombinesLikeThePlatform) {
    EXPECT_EQ(PathUtils::AppendPathComponent("a/b", "c"), "a/b/c");
    EXPECT_EQ(PathUtils::AppendPathComponent("a/b/", "c"), "a/b/c");
    EXPECT_EQ(PathUtils::AppendPathComponent("a/b", "/c"), "/c");  // a rooted component replaces the path
    EXPECT_EQ(PathUtils::AppendPathComponent("", "c"), "c");
}

// The pieces must be neighbours at the end of the directory: "x/b" fails on /r/x/a/b because a
// lies between them. Case counts, an empty pattern matches, and a pattern with more pieces than
// the directory fails.
TEST(PathUtilsTest, IsDirectoryInDirectoriesPatternMatchesFromTheLastPieceBackwards) {
    struct Case {
        const char* directory;
        const char* pattern;
        bool matches;
    };
    for (Case c :
         {Case{"/r/x/a/b", "a/b", true}, Case{"/r/x/a/b", "", true}, Case{"/r/x/a/b", "x/b", false},
          Case{"/r/x/a/b", "A/b", false}, Case{"a/b", "z/a/b", false}, Case{"/r/x/a/b/", "b", true}}) {
        SCOPED_TRACE(std::string(c.directory) + " ~ " + c.pattern);
        EXPECT_EQ(PathUtils::IsDirectoryInDirectoriesPattern(c.directory, c.pattern), c.matches);
    }
}

class FindPathTest : public testing::EngineFrameworkTest {
  protected:
    // one.json lies under Levels in both Game and Other, so "Levels/one.json" is ambiguous, while
    // two.json has a single match.
    FindPathTest() {
        Assets().Write("Game/Levels/one.json", "{}");
        Assets().Write("Game/Levels/two.json", "{}");
        Assets().Write("Other/Levels/one.json", "{}");
    }
    // generic_string uses forward slashes on every platform, the form the results are compared in.
    std::string Under(const char* relative) { return (Assets().Root() / relative).generic_string(); }
};

TEST_F(FindPathTest, FindsFilesAndFoldersByPartialPath) {
    lang::LogCapture log;
    EXPECT_EQ(PathUtils::FindPathByPattern("Game/Levels/two.json", PathPatternType::File),
              Under("Game/Levels/two.json"));
    EXPECT_EQ(PathUtils::FindPathByPattern("/Game/Levels/", PathPatternType::Directory),
              Under("Game/Levels"));
    EXPECT_EQ(PathUtils::FindPathByPattern("Game/Levels/t*.json", PathPatternType::File),
              Under("Game/Levels/two.json"));
    // A miss and an empty pattern both give an empty string and log nothing, so only the result
    // tells a caller that nothing was found.
    EXPECT_EQ(PathUtils::FindPathByPattern("Game/Missing", PathPatternType::Directory), "");
    EXPECT_EQ(PathUtils::FindPathByPattern("", PathPatternType::File), "");
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(FindPathTest, SeveralMatchesWarnAndGiveTheFirstInPathOrder) {
    lang::LogCapture log;
    EXPECT_EQ(PathUtils::FindPathByPattern("Levels/one.json", PathPatternType::File),
              Under("Game/Levels/one.json"));
    EXPECT_EQ(
        log.Count(
            "Found multiple paths with pattern: Levels/one.json. It may leads to inconsistent results!"),
        1u);
    // The pattern would match folders, but a type value the lookup does not know gives an empty
    // string and one message.
    EXPECT_EQ(PathUtils::FindPathByPattern("Levels", static_cast<PathPatternType>(3)), "");
    EXPECT_EQ(log.Count("Unknown path pattern type!"), 1u);
}

}  // namespace
}  // namespace framework
