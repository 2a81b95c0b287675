#include <gtest/gtest.h>

#include <memory>

#include "framework/network/AppCancellationTokenSource.h"
#include "framework/network/HttpResponse.h"
#include "framework/network/IHttpOperation.h"
#include "framework/network/UniformRepeater.h"
#include "platform/lang/Clock.h"
#include "platform/lang/Log.h"
#include "platform/lang/TaskDelay.h"

namespace {

using namespace framework::http;

/// Fails every send at once with a server error, so a repeater keeps waiting to retry.
class FailingOperation final : public IHttpOperation<HttpGetResponse> {
  public:
    using IHttpOperation::SendAsync;
    lang::Task<HttpGetResponse> SendAsync(lang::CancellationToken) override {
        ++sends;
        return lang::Task<>::FromResult(HttpGetResponse(500, {}, ""));
    }
    int sends = 0;
};

// The framework's own source stops what its requests wait for: a request retried without end ends, canceled,
// when the source that handed out its token cancels, and sends nothing more.
TEST(AppCancellationTokenSourceTest, CancellingEndsARequestThatRetriesForever) {
    lang::ManualClock clock;
    lang::ScopedClock scoped{clock};
    lang::LogCapture quiet;
    auto operation = std::make_shared<FailingOperation>();
    auto repeater = AddUniformRepeater(operation)->MakeInfinity();
    framework::AppCancellationTokenSource source;
    const framework::AppCancellationTokenSource copy = source;  // copies share the source
    auto task = repeater->SendAsync(copy.Token());
    clock.Advance(1.0);
    lang::TaskDelay::Pump();
    ASSERT_EQ(operation->sends, 2);
    source.Cancel();
    EXPECT_TRUE(copy.IsCancellationRequested());
    EXPECT_TRUE(task.IsCanceled());
    clock.Advance(10.0);
    lang::TaskDelay::Pump();
    EXPECT_EQ(operation->sends, 2);
    EXPECT_EQ(lang::TaskDelay::PendingCount(), 0u);
}

}  // namespace
