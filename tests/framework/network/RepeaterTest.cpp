/*
 * Measures how HTTP operations behave when wrapped in a repeater or a reachability waiter, and
 * checks two task helpers beside them. A scripted operation sits inside the wrapper and notes the
 * clock time of each send, so the gaps between sends are the waits the wrapper chose. Time comes
 * from the fixture's manual clock: a test advances it and then calls TaskDelay::Pump, and a delay
 * that has run out ends at that Pump, not at the advance. The last test puts a real local server
 * in place of the script and gets its continuations through a TestLoop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LocalHttpServer.h"
#include "TestLoop.h"
#include "framework/network/CurlTransfer.h"
#include "framework/network/HttpGetRequest.h"
#include "framework/network/IncrementalRepeater.h"
#include "framework/network/InternetReachability.h"
#include "framework/network/InternetReachabilityWaiter.h"
#include "framework/network/UniformRepeater.h"
#include "framework/network/WebRequestHttpClient.h"
#include "platform/lang/CancellationTokenSource.h"
#include "platform/lang/Clock.h"
#include "platform/lang/Log.h"
#include "platform/lang/MainThreadContext.h"
#include "platform/lang/TaskDelay.h"

namespace {

using namespace framework::http;
using lang::Task;
using lang::TaskDelay;

/// Answers each send at once with the next scripted code (the last one repeats) and notes when, on the clock,
/// each send was made. The body carries the send's number, so a test can tell which response came back.
class ScriptedOperation final : public IHttpOperation<HttpGetResponse> {
  public:
    // The list must hold at least one code, because SendAsync indexes it with the smaller of two
    // sizes minus one.
    explicit ScriptedOperation(std::vector<int32_t> codes) : codes_(std::move(codes)) {}

    using IHttpOperation::SendAsync;
    // The token is ignored and the returned task is already complete, so the time and the
    // cancellation seen in a test come from the wrapper alone.
    Task<HttpGetResponse> SendAsync(lang::CancellationToken) override {
        sendTimes.push_back(lang::Clock::MonotonicSeconds());
        // This send is already in sendTimes, so the size is its number counted from 1. With codes
        // {404, 200} the first send takes index min(1, 2) - 1 = 0, the second index 1, and a third
        // min(3, 2) - 1 = 1 again.
        const int32_t code = codes_[std::min(sendTimes.size(), codes_.size()) - 1];
        // The failure travels in a faulted task, not as an exception out of this call, and the
        // send has been counted by then.
        if (code == Throw)
            return Task<>::FromException<HttpGetResponse>(
                std::make_exception_ptr(lang::IOException("disk full")));
        return Task<>::FromResult(HttpGetResponse(code, {}, "send " + std::to_string(sendTimes.size())));
    }

    /// Milliseconds between consecutive sends.
    std::vector<int> Waits() const {
        std::vector<int> waits;
        // Starting at 1 gives one wait fewer than there were sends, and none for zero or one send.
        // Rounding matters because the clock time is a sum of small double steps: a gap of
        // 0.9999999 s must count as 1000 ms, where a plain cast would give 999.
        for (size_t i = 1; i < sendTimes.size(); ++i)
            waits.push_back(static_cast<int>(std::lround((sendTimes[i] - sendTimes[i - 1]) * 1000)));
        return waits;
    }

    static constexpr int32_t Throw = 0;  ///< a code that makes the send fail instead
    std::vector<double> sendTimes;

  private:
    std::vector<int32_t> codes_;
};

class RepeaterTest : public ::testing::Test {
  protected:
    // The pending delays are static state shared by all tests, so a leftover from one would be
    // pumped in the next. Checking at both ends pins the leak on the test that caused it.
    void SetUp() override { ASSERT_EQ(TaskDelay::PendingCount(), 0u); }
    void TearDown() override { EXPECT_EQ(TaskDelay::PendingCount(), 0u) << "a wait was left behind"; }

    /// Steps the clock a millisecond at a time, pumping the delays, until `task` completes.
    template <class T>
    void StepUntilDone(const Task<T>& task) {
        // The small step keeps the measured waits exact: a coarser one would end a delay late and
        // add the overshoot to the gap. The limit of 100,000 steps is 100 s, far above the longest
        // case in the table (1000 + 1500 + 1500 ms).
        for (int step = 0; !task.IsCompleted() && step < 100'000; ++step) {
            clock.Advance(0.001);
            TaskDelay::Pump();
        }
        ASSERT_TRUE(task.IsCompleted()) << "still waiting after 100 s on the clock";
    }

    // Must be declared before the ScopedClock that refers to it, so that it is built first and
    // destroyed last.
    lang::ManualClock clock;
    lang::ScopedClock scoped{clock};
    lang::LogCapture quiet;
};

using MakeRepeater =
    std::function<std::shared_ptr<IHttpOperation<HttpGetResponse>>(std::shared_ptr<ScriptedOperation>)>;

// Each policy's sends and waits, measured on the clock: a failed code (400 and above) is sent again after
// the policy's wait until it gives up, and then the last failed response itself comes back.
TEST_F(RepeaterTest, PoliciesSendAndWaitAsConfigured) {
    // A row gives the script's codes and the expected waits in milliseconds. The number of sends
    // follows from the waits: n waits mean n + 1 sends.
    struct Case {
        const char* name;
        MakeRepeater make;
        std::vector<int32_t> codes;
        std::vector<int> waits;
        int32_t finalCode;
    };
    const std::vector<Case> cases = {
        {"uniform defaults: two sends a second apart",
         [](auto op) { return AddUniformRepeater(op); },
         {500},
         {1000},
         500},
        {"uniform: stops at the first code below 400",
         [](auto op) { return AddUniformRepeater(op); },
         {404, 200},
         {1000},
         200},
        {"uniform: 399 is no failure", [](auto op) { return AddUniformRepeater(op); }, {399}, {}, 399},
        {"uniform: no response is not retried", [](auto op) { return AddUniformRepeater(op); }, {-1}, {}, -1},
        {"uniform: delay and attempts set",
         [](auto op) { return AddUniformRepeater(op)->SetDelay(250)->SetMaxAttempts(4); },
         {503},
         {250, 250, 250},
         503},
        {"uniform: one attempt sends once",
         [](auto op) { return AddUniformRepeater(op)->SetMaxAttempts(1); },
         {500},
         {},
         500},
        {"uniform: infinity retries until success",
         [](auto op) { return AddUniformRepeater(op)->SetDelay(700)->MakeInfinity(); },
         {500, 500, 500, 500, 500, 204},
         {700, 700, 700, 700, 700},
         204},
        {"incremental defaults: three sends, waits 1000 and 2000",
         [](auto op) { return AddIncrementalRepeater(op); },
         {500},
         {1000, 2000},
         500},
        {"incremental: capped at 1500 with four attempts",
         [](auto op) {
             // The uncapped waits would be 1000, 2000 and 3000; the cap cuts the last two to 1500.
             // Four attempts leave three waits.
             return AddIncrementalRepeater(op)->SetBaseDelay(1000)->SetMaxDelay(1500)->SetMaxAttempts(4);
         },
         {500},
         {1000, 1500, 1500},
         500},
        {"incremental: infinity grows without a cap",
         [](auto op) { return AddIncrementalRepeater(op)->SetBaseDelay(100)->MakeInfinity(); },
         {500, 500, 500, 500, 500, 200},
         {100, 200, 300, 400, 500},
         200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto operation = std::make_shared<ScriptedOperation>(c.codes);
        auto repeater = c.make(operation);
        // Opened anew for each case, before the send, so the retry messages counted below belong
        // to this case.
        lang::LogCapture log;
        auto task = repeater->SendAsync();
        StepUntilDone(task);
        EXPECT_EQ(operation->Waits(), c.waits);
        const auto response = task.GetResult();
        EXPECT_EQ(response.ResponseCode(), c.finalCode);
        // The codes alone can't tell a repeated 500 from the first one, but the body can: waits of
        // {1000, 2000} mean three sends, so it must read "send 3".
        EXPECT_EQ(response.Body(), "send " + std::to_string(c.waits.size() + 1)) << "not the last response";
        // Fatal on a mismatch, since the loop below indexes the messages by wait. It also expects
        // the retry messages to come before anything else in the log.
        ASSERT_EQ(log.Count("Retry to perform operation"), c.waits.size());
        for (size_t i = 0; i < c.waits.size(); ++i)
            EXPECT_EQ(log.Messages()[i], "[BaseRepeater] Retry to perform operation in " +
                                             std::to_string(c.waits[i]) + " milliseconds.");

        // Sent again, a repeater starts its count afresh.
        operation->sendTimes.clear();
        // Emptying sendTimes has also put the script back at its first code, as its position is
        // the number of sends.
        auto again = repeater->SendAsync();
        StepUntilDone(again);
        EXPECT_EQ(operation->Waits(), c.waits) << "second send";
    }
}

// Errors are no status: they leave at once, without a retry.
TEST_F(RepeaterTest, ErrorsPassThroughWithoutRetry) {
    // The repeater below has no attempt limit, so a single send can't be put down to attempts
    // running out.
    auto operation = std::make_shared<ScriptedOperation>(std::vector<int32_t>{ScriptedOperation::Throw});
    auto task = AddUniformRepeater(operation)->MakeInfinity()->SendAsync();
    // Checked with no clock step or Pump: the first send and its failure both happen within
    // SendAsync.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), lang::IOException);
    EXPECT_EQ(operation->sendTimes.size(), 1u);
}

// Without an attempt limit and with a script that fails every time, cancellation is the one thing
// that can end these sends.
TEST_F(RepeaterTest, CancellationDuringAWaitEndsTheSend) {
    for (bool incremental : {false, true}) {
        SCOPED_TRACE(incremental ? "incremental" : "uniform");
        auto operation = std::make_shared<ScriptedOperation>(std::vector<int32_t>{500});
        std::shared_ptr<IHttpOperation<HttpGetResponse>> repeater;
        if (incremental) {
            repeater = AddIncrementalRepeater(operation)->MakeInfinity();
        } else {
            repeater = AddUniformRepeater(operation)->MakeInfinity();
        }
        lang::CancellationTokenSource cts;
        auto task = repeater->SendAsync(cts.Token());
        // Both policies wait 1000 ms by default before the second send. After it they are in their
        // next wait, 1000 ms for uniform and 2000 ms for incremental, and that is where the
        // cancellation lands.
        clock.Advance(1.0);
        TaskDelay::Pump();
        EXPECT_EQ(operation->sendTimes.size(), 2u);
        cts.Cancel();
        // No Pump comes between, so the cancellation itself must end the task and not the delay
        // running out.
        EXPECT_TRUE(task.IsCanceled());
        // Longer than either policy's next wait, so a delay that outlived the cancellation would
        // show up as a third send.
        clock.Advance(10);
        TaskDelay::Pump();
        EXPECT_EQ(operation->sendTimes.size(), 2u) << "sent after the cancellation";
    }
}

// While the platform reports no network, the waiter looks again every second and sends nothing.
TEST_F(RepeaterTest, ReachabilityWaiterSendsOnceReachable) {
    bool reachable = false;
    // The lambda refers to a local variable, so the provider handed back here has to be restored
    // before the test returns.
    auto previous = InternetReachability::SetProvider([&] { return reachable; });
    auto operation = std::make_shared<ScriptedOperation>(std::vector<int32_t>{200});
    auto waiter = AddInternetReachabilityWaiter(operation);
    auto task = waiter->SendAsync();
    for (int second = 0; second < 3; ++second) {
        clock.Advance(1.0);
        TaskDelay::Pump();
    }
    EXPECT_TRUE(operation->sendTimes.empty());
    reachable = true;
    // The last look was at 3 s and the next is due at 4 s. At 3.999 s the network is already back,
    // yet nothing is sent: the waiter polls and isn't told of the change.
    clock.Advance(0.999);
    TaskDelay::Pump();
    EXPECT_TRUE(operation->sendTimes.empty()) << "looked before the second was up";
    clock.Advance(0.001);
    TaskDelay::Pump();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult().ResponseCode(), 200);

    // The same waiter is used again, now canceled while it waits. The send count stays at the 1
    // left by the first send.
    reachable = false;
    lang::CancellationTokenSource cts;
    auto canceled = waiter->SendAsync(cts.Token());
    cts.Cancel();
    EXPECT_TRUE(canceled.IsCanceled());
    EXPECT_EQ(operation->sendTimes.size(), 1u);
    InternetReachability::SetProvider(previous);

    EXPECT_TRUE(waiter->SendAsync().IsCompletedSuccessfully())
        << "with no provider the network counts as reachable";
}

// Cancellation ends this delay early but as a normal completion, so awaiting code gets no
// exception. That holds for a token canceled during the wait and for one canceled beforehand,
// which needs no clock step at all.
TEST_F(RepeaterTest, DelayWithoutExceptionNeverFails) {
    lang::CancellationTokenSource cts;
    auto delay = TaskExtensions::DelayWithoutException(1000, cts.Token());
    EXPECT_FALSE(delay.IsCompleted());
    cts.Cancel();
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    EXPECT_TRUE(TaskExtensions::DelayWithoutException(1000, cts.Token()).IsCompletedSuccessfully());

    auto plain = TaskExtensions::DelayWithoutException(1000, {});
    clock.Advance(1.0);
    TaskDelay::Pump();
    EXPECT_TRUE(plain.IsCompletedSuccessfully());
}

TEST_F(RepeaterTest, PostToOnMainThread) {
    std::vector<std::string> calls;
    {
        // The context is current until the closing brace. The second half of the test relies on
        // there being none after it.
        lang::MainThreadContext main;
        lang::SynchronizationContextScope scope(&main);
        TaskExtensions::PostToOnMainThread([&](int n) { calls.push_back("one " + std::to_string(n)); }, 7);
        TaskExtensions::PostToOnMainThread(
            [&](const std::string& a, int b) { calls.push_back(a + std::to_string(b)); }, std::string("two "),
            8);
        TaskExtensions::PostToOnMainThread(std::function<void(int)>(), 9);
        EXPECT_TRUE(calls.empty()) << "ran inline";
        EXPECT_EQ(main.Pump(), 2u) << "an empty action posts nothing";
        EXPECT_EQ(calls, (std::vector<std::string>{"one 7", "two 8"}));
    }
    // Without a context the call reports the same message twice, once as an error in the log and
    // once in the exception.
    lang::LogCapture log;
    try {
        TaskExtensions::PostToOnMainThread([](int) {}, 1);
        ADD_FAILURE() << "posted without a context";
    } catch (const lang::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()), "Current SynchronizationContext is null.");
    }
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, lang::LogLevel::Error);
    EXPECT_EQ(log.Records()[0].message, "Current SynchronizationContext is null.");
}

// Against a real server answering 500: the uniform repeater sends twice, the second send waiting for the
// clock to pass the delay, and the coroutine comes back to the test thread each time.
TEST_F(RepeaterTest, RetriesARealRequestOnTheClock) {
    LocalHttpServer server;
    server.Get("/busy", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
        response.set_content("busy", "text/plain");
    });
    server.Start();
    auto client = WebRequestHttpClient::Create(server.Url());
    // Makes itself the current context when built, so it has to exist before the send whose
    // continuations it is to run.
    TestLoop loop;

    auto task = AddUniformRepeater(client->Get("/busy"))->SendAsync();
    // One pending delay means the first 500 has come back and the repeater has begun its wait. The
    // clock stands still during the real transfer, so the full 1000 ms are still ahead.
    ASSERT_TRUE(loop.RunUntil([] { return TaskDelay::PendingCount() == 1; }));
    EXPECT_EQ(server.SeenCount(), 1u);
    clock.Advance(0.999);
    TaskDelay::Pump();
    // Lets a transfer that was started too early finish first; otherwise the count below could be
    // read before the server had recorded it.
    detail::WaitForTransfers();
    EXPECT_EQ(server.SeenCount(), 1u) << "sent again before the delay was up";
    clock.Advance(0.001);
    TaskDelay::Pump();
    // The second 500 uses up the default two attempts, so the task completes with that response
    // and starts no further wait.
    ASSERT_TRUE(loop.RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_EQ(server.SeenCount(), 2u);
    EXPECT_EQ(task.GetResult().ResponseCode(), 500);
    EXPECT_EQ(task.GetResult().Body(), "busy");
}

}  // namespace
