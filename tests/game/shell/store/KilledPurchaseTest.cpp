// A purchase interrupted by killing the program, in real processes (store_session): the store has taken the
// payment when the program dies; the next start credits the pack once, and no later start credits it again,
// even when that start is killed right after the credit.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/outbox/Outbox.h"
#include "tests/platform/engine/TemporaryDirectory.h"

extern char** environ;

namespace {

struct SessionRun {
    std::string output;
    int status = 0;
    bool Signalled(int signal) const { return WIFSIGNALED(status) && WTERMSIG(status) == signal; }
    bool Exited() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
    /// The number after "<key> " in the output.
    std::optional<double> Value(const std::string& key) const {
        const size_t at = output.find(key + " ");
        if (at == std::string::npos) return std::nullopt;
        return std::stod(output.substr(at + key.size() + 1));
    }
};

class KilledPurchaseTest : public ::testing::Test {
  protected:
    /// Runs the session; with `killOn`, kills it with SIGKILL once its output holds that text.
    SessionRun Session(std::vector<std::string> args, const std::string& killOn = {}) {
        std::vector<std::string> all{STORE_SESSION_PATH, "--assets", GAME_PROJECT_ASSETS, "--data-dir",
                                     data.Path().string()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        EXPECT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        SessionRun run;
        char buffer[512];
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
            run.output.append(buffer, static_cast<size_t>(n));
            if (!killOn.empty() && run.output.find(killOn) != std::string::npos) ::kill(pid, SIGKILL);
        }
        ::close(out[0]);
        ::waitpid(pid, &run.status, 0);
        return run;
    }
    size_t Consumptions() const {
        const std::string path = (data.Path() / sdk::Outbox::FolderName / "store.jsonl").string();
        std::ifstream in(path);
        size_t count = 0;
        for (std::string line; std::getline(in, line);)
            count += line.find("\"consumePurchase\"") != std::string::npos;
        return count;
    }

    engine::test::TemporaryDirectory data;
};

TEST_F(KilledPurchaseTest, APurchaseCutShortByAKillIsCreditedOnceAtTheNextStart) {
    const SessionRun first = Session({"start"});
    ASSERT_TRUE(first.Exited()) << first.output;
    const double coins = first.Value("COINS").value();

    const SessionRun killed = Session({"hold"}, "HELD");
    ASSERT_TRUE(killed.Signalled(SIGKILL)) << killed.output;
    EXPECT_EQ(killed.output.find("ANSWERED"), std::string::npos) << "the program died before it heard";

    // The next start credits the medium pack (1500 coins and 150 more), and dies at once afterwards.
    const SessionRun credited = Session({"start", "--die"});
    ASSERT_TRUE(credited.Signalled(SIGKILL)) << credited.output;
    EXPECT_EQ(credited.Value("COINS"), coins + 1650.0);
    EXPECT_EQ(credited.Value("KEPT"), 0.0);

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const SessionRun later = Session({"start"});
        ASSERT_TRUE(later.Exited()) << later.output;
        EXPECT_EQ(later.Value("COINS"), coins + 1650.0) << "credited once, and kept";
        EXPECT_EQ(later.Value("KEPT"), 0.0);
    }
    EXPECT_EQ(Consumptions(), 1u);
}

}  // namespace
