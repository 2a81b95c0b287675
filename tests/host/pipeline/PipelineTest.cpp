#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/pipeline/PipelineBuilder.h"
#include "platform/lang/Log.h"
#include "platform/lang/MainThreadContext.h"
#include "platform/lang/TaskCompletionSource.h"

namespace host_test {
namespace {

using host::PipelineStatus;
using host::PipelineTaskRunCase;
using host::PipelineTaskStatus;

/// What the pipeline's tasks did, in order.
struct Trace : host::IPipelineContext {
    std::vector<std::string> ran;
};

enum class Act { Succeed, Throw, ReportFailed, ReportCanceled, CancelPipeline, Wait };

class ScriptedTask final : public host::IPipelineTask<Trace> {
  public:
    ScriptedTask(std::string name, PipelineTaskRunCase runCase, Act act = Act::Succeed)
        : name_(std::move(name)), runCase_(runCase), act_(act) {}

    PipelineTaskRunCase RunCase() const override { return runCase_; }
    PipelineTaskStatus Status() const override { return status_; }
    void Prepare(host::IPipeline<>&) override {
        if (failPrepare) throw lang::InvalidOperationException(name_ + " cannot prepare");
        prepared = true;
    }
    lang::Task<PipelineTaskStatus> ExecuteAsync(host::IPipeline<>& pipeline, Trace& trace) override {
        trace.ran.push_back(name_);
        switch (act_) {
            case Act::Throw:
                throw lang::InvalidOperationException(name_ + " failed");
            case Act::ReportFailed:
                return Done(PipelineTaskStatus::Failed);
            case Act::ReportCanceled:
                return Done(PipelineTaskStatus::Canceled);
            case Act::CancelPipeline:
                pipeline.Cancel();
                return Done(PipelineTaskStatus::Succeeded);
            case Act::Wait:
                return wait.Task();
            case Act::Succeed:
                break;
        }
        return Done(PipelineTaskStatus::Succeeded);
    }

    lang::TaskCompletionSource<PipelineTaskStatus> wait;
    bool failPrepare = false;
    bool prepared = false;

  private:
    lang::Task<PipelineTaskStatus> Done(PipelineTaskStatus status) {
        status_ = status;
        return lang::Task<>::FromResult(status);
    }

    std::string name_;
    PipelineTaskRunCase runCase_;
    Act act_;
    PipelineTaskStatus status_ = PipelineTaskStatus::None;
};

using Tasks = std::vector<std::shared_ptr<ScriptedTask>>;

std::shared_ptr<host::Pipeline<Trace>> Make(const Tasks& tasks) {
    auto builder = host::PipelineBuilder<>::Create<Trace>();
    for (const auto& t : tasks) builder.AddTask(t);
    return builder.Build();
}

constexpr auto None = PipelineTaskRunCase::None;
constexpr auto OnSuccess = PipelineTaskRunCase::OnSuccess;
constexpr auto OnFailure = PipelineTaskRunCase::OnFailure;
constexpr auto OnCancel = PipelineTaskRunCase::OnCancel;
constexpr auto Always = PipelineTaskRunCase::Always;

TEST(PipelineTest, RunCasesDecideWhichTasksRunAfterAFailureOrACancellation) {
    struct Step {
        PipelineTaskRunCase runCase;
        Act act;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> ran;  ///< tasks are named by their index
        PipelineStatus status;
        size_t errors;
    };
    const Case cases[] = {
        {"no tasks", {}, {}, PipelineStatus::Succeeded, 0},
        {"all fine",
         {{None, Act::Succeed}, {OnSuccess, Act::Succeed}},
         {"0", "1"},
         PipelineStatus::Succeeded,
         0},
        {"after a throw only OnFailure runs",
         {{None, Act::Throw}, {None, Act::Succeed}, {OnSuccess, Act::Succeed}, {OnFailure, Act::Succeed}},
         {"0", "3"},
         PipelineStatus::Failed,
         1},
        {"a reported failure counts, without an error",
         {{None, Act::ReportFailed}, {None, Act::Succeed}, {OnFailure, Act::Succeed}},
         {"0", "2"},
         PipelineStatus::Failed,
         0},
        {"after Cancel only OnCancel runs",
         {{None, Act::CancelPipeline},
          {None, Act::Succeed},
          {OnFailure, Act::Succeed},
          {OnCancel, Act::Succeed}},
         {"0", "3"},
         PipelineStatus::Canceled,
         0},
        {"failed and cancelled: both flags needed, and the end is Canceled",
         {{None, Act::Throw},
          {OnFailure, Act::CancelPipeline},
          {OnCancel, Act::Succeed},
          {OnFailure, Act::Succeed},
          {Always, Act::Succeed}},
         {"0", "1", "4"},
         PipelineStatus::Canceled,
         1},
        {"a task that reports Canceled does not cancel",
         {{None, Act::ReportCanceled}, {None, Act::Succeed}},
         {"0", "1"},
         PipelineStatus::Succeeded,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tasks tasks;
        for (size_t i = 0; i < c.steps.size(); ++i)
            tasks.push_back(
                std::make_shared<ScriptedTask>(std::to_string(i), c.steps[i].runCase, c.steps[i].act));
        auto pipeline = Make(tasks);
        lang::LogCapture log;
        lang::Task<PipelineStatus> run = pipeline->ExecuteAsync();
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(run.Result(), c.status);
        EXPECT_EQ(pipeline->Status(), c.status);
        EXPECT_TRUE(pipeline->IsCompleted());
        EXPECT_EQ(pipeline->Context().ran, c.ran);
        EXPECT_EQ(pipeline->Exceptions().InnerExceptions().size(), c.errors);
        if (c.errors) {
            EXPECT_EQ(lang::ExceptionMessage(pipeline->Exceptions().InnerExceptions()[0]), "0 failed");
            EXPECT_TRUE(log.Contains("0 failed")) << "written to the platform log";
        }
        for (const auto& t : tasks) EXPECT_TRUE(t->prepared);
    }
}

TEST(PipelineTest, RunsOnceAndAFailingPrepareStopsBeforeAnyTask) {
    auto pipeline = Make({std::make_shared<ScriptedTask>("only", None)});
    ASSERT_TRUE(pipeline->ExecuteAsync().IsCompletedSuccessfully());
    lang::Task<PipelineStatus> again = pipeline->ExecuteAsync();
    ASSERT_TRUE(again.IsFaulted());
    EXPECT_EQ(lang::ExceptionMessage(again.Exception()->InnerExceptions()[0]),
              "The pipeline is already awaiting execution.");

    auto second = std::make_shared<ScriptedTask>("second", None);
    second->failPrepare = true;
    auto unprepared = Make({std::make_shared<ScriptedTask>("first", None), second});
    lang::LogCapture log;
    lang::Task<PipelineStatus> run = unprepared->ExecuteAsync();
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_EQ(lang::ExceptionMessage(run.Exception()->InnerExceptions()[0]), "second cannot prepare");
    EXPECT_TRUE(unprepared->Context().ran.empty());
    // Regression: the pipeline stayed Running for good.
    EXPECT_EQ(unprepared->Status(), PipelineStatus::Failed);
    EXPECT_TRUE(unprepared->IsCompleted());
    ASSERT_EQ(unprepared->Exceptions().InnerExceptions().size(), 1u);
    EXPECT_EQ(lang::ExceptionMessage(unprepared->Exceptions().InnerExceptions()[0]), "second cannot prepare");
    EXPECT_TRUE(log.Contains("second cannot prepare"));
}

TEST(PipelineTest, PipelinesOfOneBuilderShareItsQueue) {
    auto builder = host::PipelineBuilder<>::Create<Trace>();
    builder.AddTask(std::make_shared<ScriptedTask>("a", None))
        .AddTask(std::make_shared<ScriptedTask>("b", None));
    auto first = builder.Build();
    auto second = builder.Build();
    ASSERT_TRUE(first->ExecuteAsync().IsCompletedSuccessfully());
    ASSERT_TRUE(second->ExecuteAsync().IsCompletedSuccessfully());
    EXPECT_EQ(builder.Context().ran, (std::vector<std::string>{"a", "b"}))
        << "the second found the queue consumed";
}

class PipelineExecutorTest : public ::testing::Test {
  protected:
    PipelineExecutorTest() : scope_(&mainThread_) {}

    lang::MainThreadContext mainThread_;
    lang::SynchronizationContextScope scope_;
    std::shared_ptr<host::PipelineExecutor> executor_ = std::make_shared<host::PipelineExecutor>();
};

TEST_F(PipelineExecutorTest, RunsPipelinesOneAfterAnotherInSubmissionOrder) {
    lang::LogCapture log;
    auto slow = std::make_shared<ScriptedTask>("slow", None, Act::Wait);
    auto first =
        host::PipelineBuilder<>::Create<Trace>().AddTask(slow).SetExecutor(executor_).BuildAndSubmit();
    auto context = std::make_shared<Trace>();
    auto second = host::PipelineBuilder<>::Create(context)
                      .AddTask(std::make_shared<ScriptedTask>("next", None))
                      .Build();

    executor_->Add(second);
    EXPECT_EQ(second->Status(), PipelineStatus::WaitingToRun);
    EXPECT_TRUE(executor_->IsRunning());
    mainThread_.Pump();
    EXPECT_TRUE(context->ran.empty()) << "waits for the first";

    slow->wait.SetResult(PipelineTaskStatus::Succeeded);
    EXPECT_EQ(first->Status(), PipelineStatus::Succeeded);
    EXPECT_TRUE(context->ran.empty()) << "the next starts on the main thread's next pump";
    mainThread_.Pump();
    EXPECT_EQ(context->ran, (std::vector<std::string>{"next"}));
    mainThread_.Pump();
    EXPECT_FALSE(executor_->IsRunning());
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Executor: Started.", "Executor: Finished."}));
}

TEST_F(PipelineExecutorTest, RefusesPipelinesThatAreNotNew) {
    auto submitted = Make({});
    executor_->Add(submitted);
    auto ranDirectly = Make({});
    ranDirectly->ExecuteAsync();
    for (const auto& refused : {submitted, ranDirectly}) {
        try {
            executor_->Add(refused);
            ADD_FAILURE() << "expected an error";
        } catch (const lang::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), "The pipeline is already added to another pipeline executor");
        }
    }
    for (int i = 0; i < 2; ++i) mainThread_.Pump();
    EXPECT_FALSE(executor_->IsRunning());
}

}  // namespace
}  // namespace host_test
