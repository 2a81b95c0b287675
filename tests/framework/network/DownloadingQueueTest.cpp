#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LocalHttpServer.h"
#include "TestLoop.h"
#include "framework/network/CurlTransfer.h"
#include "framework/network/DownloadingQueue.h"
#include "framework/network/WebRequestHttpClient.h"
#include "platform/lang/CancellationTokenSource.h"
#include "platform/lang/Clock.h"
#include "platform/lang/Log.h"
#include "platform/lang/TaskDelay.h"
#include "tests/platform/engine/TemporaryDirectory.h"

namespace {

using namespace framework::http;
using engine::test::ReadFileBytes;
using engine::test::TemporaryDirectory;
using engine::test::WriteFileBytes;
using lang::TaskDelay;

class DownloadingQueueTest : public ::testing::Test {
  protected:
    DownloadingQueueTest() {
        // Every file has the tag "tag-<name>" and answers 304 to a client that has it.
        auto file = [](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.matches[1];
            response.set_header("ETag", "\"tag-" + name + "\"");
            if (request.get_header_value("If-None-Match") == "\"tag-" + name + "\"") {
                response.status = 304;
                return;
            }
            response.set_content("content of " + name, "application/octet-stream");
        };
        server.Get("/files/(\\w+)", file);
        server.HeldGet("/held/(\\w+)", file);
        server.Get("/missing",
                   [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
        server.Start();
        client = WebRequestHttpClient::Create(server.Url());
    }
    ~DownloadingQueueTest() override {
        server.Release();
        detail::WaitForTransfers();
        EXPECT_EQ(TaskDelay::PendingCount(), 0u);
    }

    std::shared_ptr<DownloadFileRequest> Job(const std::string& url, const std::string& file,
                                             const std::string& eTag = {},
                                             lang::CancellationToken cancellation = {}) {
        return std::make_shared<DownloadFileRequest>(url, folder / file, eTag, cancellation);
    }

    /// Runs the test loop, stepping the clock a second whenever the queue waits to retry, until `done`.
    void Drive(const std::function<bool()>& done) {
        while (!done()) {
            ASSERT_TRUE(loop.RunUntil([&] { return done() || TaskDelay::PendingCount() > 0; }));
            if (done()) return;
            clock.Advance(1.0);
            TaskDelay::Pump();
        }
    }

    static bool AllDone(const std::vector<std::shared_ptr<DownloadFileRequest>>& jobs) {
        for (const auto& job : jobs)
            if (!job->Task().IsCompleted()) return false;
        return true;
    }

    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const auto& seen : server.Seen()) targets.push_back(seen.target);
        return targets;
    }

    LocalHttpServer server;
    std::shared_ptr<WebRequestHttpClient> client;
    TemporaryDirectory folder;
    lang::ManualClock clock;
    lang::ScopedClock scopedClock{clock};
    TestLoop loop;
    lang::LogCapture quiet;
};

// A 200 gives path and new tag, a 304 the tag only and leaves the file, anything else neither (a 404 after
// the repeater's second send, a second later); a job that cannot even be made fails alone.
TEST_F(DownloadingQueueTest, MapsEachOutcomeToItsJob) {
    WriteFileBytes(folder / "b.bin", "cached b");
    DownloadingQueue queue(client);
    auto fresh = Job("/files/a", "a.bin");
    auto notModified = Job("/files/b", "b.bin", "tag-b");
    auto missing = Job("/missing", "c.bin");
    auto broken = Job("", "d.bin");
    auto last = Job("/files/e", "e.bin", "tag-old");
    const std::vector<std::shared_ptr<DownloadFileRequest>> jobs = {fresh, notModified, missing, broken,
                                                                    last};
    for (const auto& job : jobs) queue.Enqueue(job);
    EXPECT_TRUE(queue.InProgress());
    Drive([&] { return AllDone(jobs); });

    const auto a = fresh->Task().GetResult();
    EXPECT_EQ(a.ResponseCode(), 200);
    EXPECT_EQ(a.Path(), folder / "a.bin");
    EXPECT_EQ(a.ETag(), "tag-a");
    EXPECT_EQ(ReadFileBytes(folder / "a.bin"), "content of a");

    const auto b = notModified->Task().GetResult();
    EXPECT_EQ(b.ResponseCode(), 304);
    EXPECT_FALSE(b.Path().has_value());
    EXPECT_EQ(b.ETag(), "tag-b");
    EXPECT_EQ(ReadFileBytes(folder / "b.bin"), "cached b");

    const auto c = missing->Task().GetResult();
    EXPECT_EQ(c.ResponseCode(), 404);
    EXPECT_FALSE(c.Path().has_value());
    EXPECT_FALSE(c.ETag().has_value());

    ASSERT_TRUE(broken->Task().IsFaulted());
    EXPECT_THROW(broken->Task().GetResult(), lang::ArgumentException);
    EXPECT_EQ(last->Task().GetResult().ResponseCode(), 200);

    EXPECT_EQ(Targets(),
              (std::vector<std::string>{"/files/a", "/files/b", "/missing", "/missing", "/files/e"}));
    EXPECT_EQ(server.Seen()[1].Header("If-None-Match"), "\"tag-b\"");
    EXPECT_FALSE(server.Seen()[0].HasHeader("If-None-Match")) << "no tag, no condition";
    EXPECT_FALSE(queue.InProgress());
}

// Jobs run one after another: while the first is being answered the second has not been sent, and each job
// completes before the next one starts.
TEST_F(DownloadingQueueTest, RunsJobsOneAfterAnother) {
    DownloadingQueue queue(client);
    std::vector<std::string> events;
    std::vector<std::shared_ptr<DownloadFileRequest>> jobs = {
        Job("/held/a", "a.bin"), Job("/files/b", "b.bin"), Job("/files/c", "c.bin")};
    for (size_t i = 0; i < jobs.size(); ++i) {
        (void)jobs[i]->Task().ContinueWith([&, i](auto) {
            events.push_back("done " + std::to_string(i) + " after " + std::to_string(server.SeenCount()) +
                             " sent");
        });
        queue.Enqueue(jobs[i]);
    }
    ASSERT_TRUE(server.WaitForHeld(1));
    EXPECT_EQ(server.SeenCount(), 1u);
    server.Release();
    Drive([&] { return AllDone(jobs); });
    EXPECT_EQ(events, (std::vector<std::string>{"done 0 after 1 sent", "done 1 after 2 sent",
                                                "done 2 after 3 sent"}));
    EXPECT_EQ(Targets(), (std::vector<std::string>{"/held/a", "/files/b", "/files/c"}));

    // Once idle, a new job starts a new run.
    EXPECT_FALSE(queue.InProgress());
    auto later = Job("/files/d", "d.bin");
    queue.Enqueue(later);
    EXPECT_TRUE(queue.InProgress());
    Drive([&] { return later->Task().IsCompleted(); });
    EXPECT_EQ(later->Task().GetResult().ResponseCode(), 200);
}

// A job's own cancellation ends its task at once, but only the task: its transfer still finishes and the
// queue goes on with the next job.
TEST_F(DownloadingQueueTest, JobCancellationEndsOnlyItsTask) {
    DownloadingQueue queue(client);
    lang::CancellationTokenSource jobCancel;
    auto first = Job("/held/a", "a.bin", "", jobCancel.Token());
    auto second = Job("/files/b", "b.bin");
    queue.Enqueue(first);
    queue.Enqueue(second);
    ASSERT_TRUE(server.WaitForHeld(1));
    jobCancel.Cancel();
    EXPECT_TRUE(first->Task().IsCanceled());
    server.Release();
    Drive([&] { return second->Task().IsCompleted(); });
    EXPECT_EQ(second->Task().GetResult().ResponseCode(), 200);
    EXPECT_EQ(ReadFileBytes(folder / "a.bin"), "content of a") << "the cancelled job's transfer was stopped";
    EXPECT_EQ(Targets(), (std::vector<std::string>{"/held/a", "/files/b"}));

    lang::CancellationTokenSource already;
    already.Cancel();
    EXPECT_TRUE(Job("/files/x", "x.bin", "", already.Token())->Task().IsCanceled());
}

// Cancelling the run aborts the transfer in progress and ends every job not yet sent as canceled; a run
// started afterwards with a fresh token works again.
TEST_F(DownloadingQueueTest, RunCancellationCancelsTheRest) {
    DownloadingQueue queue(client);
    lang::CancellationTokenSource run;
    queue.SetExecutionCancellationToken(run.Token());
    WriteFileBytes(folder / "a.bin", "cached a");
    std::vector<std::shared_ptr<DownloadFileRequest>> jobs = {
        Job("/held/a", "a.bin"), Job("/files/b", "b.bin"), Job("/files/c", "c.bin")};
    for (const auto& job : jobs) queue.Enqueue(job);
    ASSERT_TRUE(server.WaitForHeld(1));
    run.Cancel();
    ASSERT_TRUE(loop.RunUntil([&] { return !queue.InProgress(); }));
    for (const auto& job : jobs) EXPECT_TRUE(job->Task().IsCanceled());
    server.Release();
    detail::WaitForTransfers();
    EXPECT_EQ(ReadFileBytes(folder / "a.bin"), "cached a");
    EXPECT_EQ(server.SeenCount(), 1u);

    auto whileCancelled = Job("/files/d", "d.bin");
    queue.Enqueue(whileCancelled);
    EXPECT_TRUE(whileCancelled->Task().IsCanceled()) << "a run on a cancelled token cancels what it is given";

    queue.SetExecutionCancellationToken({});
    auto fresh = Job("/files/e", "e.bin");
    queue.Enqueue(fresh);
    Drive([&] { return fresh->Task().IsCompleted(); });
    EXPECT_EQ(fresh->Task().GetResult().ResponseCode(), 200);
}

}  // namespace
