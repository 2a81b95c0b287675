#include "framework/scheduling/Scheduler.h"

#include <algorithm>
#include <exception>

#include "framework/services/ComponentFactory.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "framework/services/Services.h"
#include "framework/util/CustomDebug.h"
#include "framework/util/StaticState.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/time/Time.h"
#include "platform/lang/Log.h"
#include "platform/lang/StringFormat.h"

namespace framework {
namespace {

struct Kept {
    std::mutex mutex;
    std::shared_ptr<IScheduler> instance;
    const Scheduler* component = nullptr;  ///< the component behind `instance`, when it is one
};

Kept& KeptInstance() {
    static Kept kept;
    return kept;
}

// The text a call's method shows in the re-scheduling log, as a delegate's text form reads.
constexpr const char* kMethodText = "System.Action";

}  // namespace

void DescribeType(lang::TypeBuilder<IScheduler>& t) {
    t.Named("Modules.General.Abstraction.IScheduler").AsInterface();
}

void DescribeType(lang::TypeBuilder<Scheduler>& t) {
    t.Named("Modules.General.Scheduler")
        .Interface<IScheduler>()
        .Attribute(InitQueueServiceAttribute::Key,
                   InitQueueServiceAttribute(-250, lang::TypeOf<IScheduler>()))
        .Attribute(ComponentFactory::Key, ComponentFactory::For<Scheduler>());
}

Scheduler::~Scheduler() = default;

// ============================================================================================ instance

std::shared_ptr<IScheduler> Scheduler::Instance() {
    Kept& kept = KeptInstance();
    std::lock_guard lock(kept.mutex);
    if (kept.instance) return kept.instance;
    StaticState::Register(&Scheduler::ResetStatics);
    std::shared_ptr<IScheduler> found = Services::GetService<IScheduler>();
    if (!found) {
        engine::GameObject* object = engine::GameObject::Create("Scheduler");
        engine::Object::DontDestroyOnLoad(object);
        Scheduler* component = object->AddComponent<Scheduler>();
        found = std::shared_ptr<IScheduler>(std::shared_ptr<void>(), component);  // the engine owns it
    }
    kept.instance = found;
    kept.component = dynamic_cast<const Scheduler*>(found.get());
    return found;
}

std::shared_ptr<IScheduler> Scheduler::InstanceIfExist() {
    Kept& kept = KeptInstance();
    std::lock_guard lock(kept.mutex);
    return kept.instance;
}

void Scheduler::ResetStatics() {
    Kept& kept = KeptInstance();
    std::lock_guard lock(kept.mutex);
    kept.instance.reset();
    kept.component = nullptr;
}

void Scheduler::OnDestroy() {
    Kept& kept = KeptInstance();
    std::lock_guard lock(kept.mutex);
    if (kept.component == this) {
        kept.instance.reset();
        kept.component = nullptr;
    }
}

// ============================================================================================ scheduling

template <class F>
void Scheduler::ForEachTask(F&& f) {
    std::lock_guard lock(mutex_);
    for (const auto& task : schedulers_)
        if (task->running_) f(task);
    for (const auto& task : addList_) f(task);
}

void Scheduler::ScheduleMethod(SchedulerTarget target, Method selector, float pInterval,
                               bool isNeedUnscaledDeltaTime) {
    bool found = false;
    ForEachTask([&](const std::shared_ptr<SchedulerTask>& task) {
        // A one-shot call and a task on its way out are not the repeating call being re-scheduled.
        if (task->autoRemove_ || task->removalQueued_) return;
        if (!(task->target_ == target) || !(task->method_ == selector)) return;
        found = true;
        CustomDebug::Log(std::string("Scheduler: update interval for method ") + kMethodText + " from: " +
                         lang::Format("{0}", task->interval_) + " to: " + lang::Format("{0}", pInterval));
        task->interval_ = pInterval;
        task->elapsed_ = 0.0f;
    });
    if (found) return;
    auto task = std::make_shared<SchedulerTask>(std::move(target), std::move(selector), pInterval,
                                                isNeedUnscaledDeltaTime);
    task->owner_ = this;
    std::lock_guard lock(mutex_);
    addList_.push_back(std::move(task));
}

void Scheduler::ScheduleMethod(SchedulerTarget target, Method selector) {
    ScheduleMethod(std::move(target), std::move(selector), 0.0f, false);
}

std::shared_ptr<SchedulerTask> Scheduler::CallMethodWithDelay(SchedulerTarget target, Method selector,
                                                              float delay, bool isNeedUnscaledDeltaTime) {
    auto task = std::make_shared<SchedulerTask>(std::move(target), std::move(selector), delay,
                                                isNeedUnscaledDeltaTime, true);
    task->owner_ = this;
    std::lock_guard lock(mutex_);
    addList_.push_back(task);
    return task;
}

void Scheduler::QueueRemoval(const std::shared_ptr<SchedulerTask>& task) {
    // Caller holds mutex_.
    task->removalQueued_ = true;
    removeList_.push_back(task);
}

void Scheduler::UnscheduleAllMethodForTarget(SchedulerTarget target) {
    std::lock_guard lock(mutex_);
    for (const auto& task : schedulers_)
        if (task->running_ && task->target_ == target) QueueRemoval(task);
    for (const auto& task : addList_)
        if (task->target_ == target) QueueRemoval(task);
}

void Scheduler::UnscheduleMethod(SchedulerTarget target, Method selector) {
    std::lock_guard lock(mutex_);
    for (const auto& task : schedulers_)
        if (task->running_ && task->target_ == target && task->method_ == selector) QueueRemoval(task);
    for (const auto& task : addList_)
        if (task->target_ == target && task->method_ == selector) QueueRemoval(task);
}

void Scheduler::UnscheduleTask(std::shared_ptr<SchedulerTask> unTask) {
    if (!unTask) return;
    std::lock_guard lock(mutex_);
    QueueRemoval(unTask);
}

void Scheduler::PauseMethod(SchedulerTarget target, Method selector) {
    ForEachTask([&](const std::shared_ptr<SchedulerTask>& task) {
        if (task->target_ == target && task->method_ == selector) task->paused_ = true;
    });
}

void Scheduler::UnpauseMethod(SchedulerTarget target, Method selector) {
    ForEachTask([&](const std::shared_ptr<SchedulerTask>& task) {
        if (task->target_ == target && task->method_ == selector) task->paused_ = false;
    });
}

void Scheduler::PauseAllMethodForTarget(SchedulerTarget target) {
    ForEachTask([&](const std::shared_ptr<SchedulerTask>& task) {
        if (task->target_ == target) task->paused_ = true;
    });
}

void Scheduler::UnpauseAllMethodForTarget(SchedulerTarget target) {
    ForEachTask([&](const std::shared_ptr<SchedulerTask>& task) {
        if (task->target_ == target) task->paused_ = false;
    });
}

size_t Scheduler::PendingAddCount() const {
    std::lock_guard lock(mutex_);
    return addList_.size();
}

// ============================================================================================ the pass

void Scheduler::Update() {
    Advance(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

void Scheduler::Advance(float deltaTime, float unscaledDeltaTime) {
    bool removed = false;
    {
        std::lock_guard lock(mutex_);
        for (auto& task : addList_) {
            task->running_ = true;
            schedulers_.push_back(std::move(task));
        }
        addList_.clear();
        for (const auto& task : removeList_) {
            task->removalQueued_ = false;
            // A task of another scheduler, or one already out, is not in this list.
            if (task->owner_ == this && task->running_) {
                task->running_ = false;
                removed = true;
            }
        }
        removeList_.clear();
    }
    // Calls whose target is gone can never run again.
    for (const auto& task : schedulers_) {
        if (task->running_ && !task->target_.IsAlive()) {
            task->running_ = false;
            removed = true;
        }
    }
    if (removed)
        std::erase_if(schedulers_, [](const std::shared_ptr<SchedulerTask>& t) { return !t->running_; });

    // Methods may add, remove and pause, which touches only the two lists and the flags: the running list
    // keeps its size while it is walked (indexes stay valid).
    const size_t count = schedulers_.size();
    for (size_t i = 0; i < count; ++i) {
        SchedulerTask& task = *schedulers_[i];
        if (!task.CustomUpdate(task.unscaled_ ? unscaledDeltaTime : deltaTime)) continue;
        if (task.autoRemove_) {
            std::lock_guard lock(mutex_);
            QueueRemoval(schedulers_[i]);
        }
        try {
            task.method_();
        } catch (...) {
            lang::Log::Error("Scheduler", "A scheduled call threw and was skipped: " +
                                              lang::ExceptionMessage(std::current_exception()));
        }
    }
}

}  // namespace framework
