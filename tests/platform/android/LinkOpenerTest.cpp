/*
 * Checks which addresses LinkOpener agrees to open and how it starts the opener program. The
 * fixture tests swap the process launcher for a recorder, so they can read the argument list that
 * would have run and choose whether the launch succeeds. The spawn test at the end starts real
 * processes instead. Captured log text tells a refused address from a launch that failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/LinkOpener.h"
#include "platform/lang/Log.h"

namespace {

using android::LinkOpener;

/// Records what would have been started instead of starting it.
class LinkOpenerTest : public ::testing::Test {
  protected:
    LinkOpenerTest() {
        // The lambda captures this, so it must not stay installed after the fixture is gone; the
        // launcher it replaces is kept for the destructor to put back.
        previous_ = LinkOpener::SetLauncher([this](const std::vector<std::string>& argv) {
            launches_.push_back(argv);
            return launcherStarts_;
        });
    }
    ~LinkOpenerTest() override { LinkOpener::SetLauncher(std::move(previous_)); }

    std::vector<std::vector<std::string>> launches_;
    // What the recorder answers; false plays a program that cannot be started.
    bool launcherStarts_ = true;

  private:
    LinkOpener::Launcher previous_;
};

TEST_F(LinkOpenerTest, OnlyHttpAndHttpsAddressesWithAHostAreHandedOverAsOneArgument) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/page", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c#d", true},
        {"https://user@example.com:8080/x", true},
        {"https://[::1]:8080/", true},
        {"https://example.com/a;b&c|d$(e)`f`", true},  // shell characters stay inside the one argument
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"mailto:someone@example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"https://[::1/", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nrm", false},
        {"https:example.com", false},
        {"-https://example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The cases share one fixture, so launches of the previous case must go before counting.
        launches_.clear();
        lang::LogCapture log;
        EXPECT_EQ(LinkOpener::IsOpenable(c.url), c.opened);
        EXPECT_EQ(LinkOpener::Open(c.url), c.opened);
        if (c.opened) {
            ASSERT_EQ(launches_.size(), 1u);
            EXPECT_EQ(launches_[0], (std::vector<std::string>{LinkOpener::OpenerProgram, c.url}));
            EXPECT_TRUE(log.Records().empty());
        } else {
            EXPECT_TRUE(launches_.empty());
            EXPECT_TRUE(log.Contains("Refused to open"));
        }
    }
}

TEST_F(LinkOpenerTest, AProgramThatDoesNotStartIsAFailureInTheLog) {
    launcherStarts_ = false;
    lang::LogCapture log;
    EXPECT_FALSE(LinkOpener::Open("https://example.com/"));
    // One launch was tried, which separates this failure from a refused address, where none is.
    EXPECT_EQ(launches_.size(), 1u);
    EXPECT_TRUE(log.Contains("Could not start xdg-open"));
}

TEST(LinkOpenerSpawn, StartsAProgramDirectlyAndReportsOneThatIsMissing) {
    lang::LogCapture log;
    // A shell would split this at the semicolon into two commands; started directly, it is one
    // argument that true ignores.
    EXPECT_TRUE(LinkOpener::Spawn({"true", "https://example.com/;false"}));
    EXPECT_FALSE(LinkOpener::Spawn({"no-such-program-for-links-here"}));
    EXPECT_TRUE(log.Contains("Cannot start no-such-program-for-links-here"));
    // An empty argument list names no program and counts as a failure.
    EXPECT_FALSE(LinkOpener::Spawn({}));
}

}  // namespace
