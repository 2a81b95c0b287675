// The whole game as a player starts it, headless, run as its own program (a child process of this one):
// - from the process's start to its first arena frame, on a data directory where the first start's consent,
//   story and the day's gift are behind (the program's log line "screen: Game.Arena shown" marks the frame);
//   target under 150 ms;
// - the peak memory (resident set) of a ten-level autoplay session from a fresh installation; target under
//   60 MB.
// Both are measured by this program and checked as counters: the child's time and memory are not this
// process's CPU time.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"

namespace {

namespace fs = std::filesystem;

struct Child {
    pid_t pid = -1;
    int output = -1;  // the child's standard output and error, or -1 when sent to /dev/null
};

Child Spawn(const std::vector<std::string>& args, bool readOutput) {
    int pipeFds[2] = {-1, -1};
    if (readOutput && pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (readOutput) {
            dup2(pipeFds[1], STDOUT_FILENO);
            dup2(pipeFds[1], STDERR_FILENO);
            close(pipeFds[0]);
            close(pipeFds[1]);
        } else if (FILE* null = std::freopen("/dev/null", "w", stdout)) {
            dup2(fileno(null), STDERR_FILENO);
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(argv[0], argv.data());
        _exit(127);
    }
    if (readOutput) close(pipeFds[1]);
    return {pid, readOutput ? pipeFds[0] : -1};
}

std::vector<std::string> GameArgs(const fs::path& data, std::vector<std::string> extra) {
    std::vector<std::string> args = {GAME_APP,
                                     "--headless",
                                     "--accept-consent",
                                     "--seed",
                                     "5",
                                     "--now",
                                     "2026-03-01T09:00:00Z",
                                     "--assets",
                                     GAME_PROJECT_ASSETS,
                                     "--data-dir",
                                     data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

// Waits for the child; its peak resident set in kilobytes, or -1 when it did not end well.
long WaitPeakKilobytes(pid_t pid) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

fs::path Scratch(const std::string& name) {
    fs::path path = fs::temp_directory_path() / ("bench-session-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(path);
    return path;
}

void BM_StartToFirstArenaFrame(benchmark::State& state) {
    // Played beforehand: the first start (consent, story, the first level), then a second one that takes
    // the day's gift, so that a start at the same hour goes straight to the arena.
    const fs::path data = Scratch("start");
    for (int run = 0; run < 2; ++run) {
        if (WaitPeakKilobytes(Spawn(GameArgs(data, {"--autoplay", "--levels", "1"}), false).pid) < 0) {
            state.SkipWithError("a start before the measured ones did not end well");
            return;
        }
    }
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Child child = Spawn(GameArgs(data, {"--frames", "100000"}), true);
        std::string seen;
        bool found = false;
        char buffer[4096];
        for (ssize_t n; !found && (n = read(child.output, buffer, sizeof buffer)) > 0;) {
            seen.append(buffer, static_cast<size_t>(n));
            found = seen.find("screen: Game.Arena shown") != std::string::npos;
            if (seen.size() > (1u << 20)) seen.erase(0, seen.size() - 4096);
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        kill(child.pid, SIGKILL);
        close(child.output);
        waitpid(child.pid, nullptr, 0);
        if (!found) {
            state.SkipWithError("the program never showed the arena");
            break;
        }
        state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
    }
    state.counters["start_ms"] = state.iterations() ? totalMs / static_cast<double>(state.iterations()) : 0.0;
    fs::remove_all(data);
}
BENCHMARK(BM_StartToFirstArenaFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_TenLevelSessionPeakMemory(benchmark::State& state) {
    double peakMb = 0.0;
    for (auto _ : state) {
        const fs::path data = Scratch("session");
        const auto start = std::chrono::steady_clock::now();
        const long kilobytes =
            WaitPeakKilobytes(Spawn(GameArgs(data, {"--autoplay", "--levels", "10"}), false).pid);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        fs::remove_all(data);
        if (kilobytes < 0) {
            state.SkipWithError("the session did not end well");
            break;
        }
        peakMb = std::max(peakMb, static_cast<double>(kilobytes) / 1024.0);
    }
    state.counters["peak_mb"] = peakMb;
}
BENCHMARK(BM_TenLevelSessionPeakMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

const bool kTargets = [] {
    bench::CounterTarget("BM_StartToFirstArenaFrame/iterations:5/manual_time", "start_ms", 150.0);
    bench::CounterTarget("BM_TenLevelSessionPeakMemory/iterations:1/manual_time", "peak_mb", 60.0);
    return true;
}();

}  // namespace
