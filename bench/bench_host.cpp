// Resolving through the service container, next to the same objects made or held by hand (the floor).

#include <benchmark/benchmark.h>

#include "host/ServiceContainer.h"
#include "host/ServiceDescriptorExtensions.h"

namespace bench_host {

// The interfaces hold nothing but a virtual destructor, so the timings show the making and handing
// out of objects and no work of the services themselves.
struct IDepA {
    virtual ~IDepA() = default;
};
struct IDepB {
    virtual ~IDepB() = default;
};
struct IDepC {
    virtual ~IDepC() = default;
};
struct IWorker {
    virtual ~IWorker() = default;
};
struct DepA final : IDepA {};
struct DepB final : IDepB {};
struct DepC final : IDepC {};
// The constructor takes its pointers by value and moves them into the members, so a Worker built
// from held pointers raises each dependency's reference count once, not twice.
struct Worker final : IWorker {
    Worker(std::shared_ptr<IDepA> a, std::shared_ptr<IDepB> b, std::shared_ptr<IDepC> c)
        : depA(std::move(a)), depB(std::move(b)), depC(std::move(c)) {}
    std::shared_ptr<IDepA> depA;
    std::shared_ptr<IDepB> depB;
    std::shared_ptr<IDepC> depC;
};
struct ISession {
    virtual ~ISession() = default;
};
struct Session final : ISession {
    int64_t turns = 0;
};

// These overloads stand in the namespace of the types they describe, which lets argument-dependent
// lookup find them through the builder's template argument. Moved to another namespace, they would
// be out of that lookup's reach.
void DescribeType(lang::TypeBuilder<IDepA>& t) {
    t.Named("Bench.IDepA").AsInterface();
}
void DescribeType(lang::TypeBuilder<IDepB>& t) {
    t.Named("Bench.IDepB").AsInterface();
}
void DescribeType(lang::TypeBuilder<IDepC>& t) {
    t.Named("Bench.IDepC").AsInterface();
}
void DescribeType(lang::TypeBuilder<IWorker>& t) {
    t.Named("Bench.IWorker").AsInterface();
}
void DescribeType(lang::TypeBuilder<ISession>& t) {
    t.Named("Bench.ISession").AsInterface();
}
void DescribeType(lang::TypeBuilder<DepA>& t) {
    t.Named("Bench.DepA").Interface<IDepA>();
}
void DescribeType(lang::TypeBuilder<DepB>& t) {
    t.Named("Bench.DepB").Interface<IDepB>();
}
void DescribeType(lang::TypeBuilder<DepC>& t) {
    t.Named("Bench.DepC").Interface<IDepC>();
}
void DescribeType(lang::TypeBuilder<Session>& t) {
    t.Named("Bench.Session").Interface<ISession>();
}
// The type list repeats the constructor's parameters in their order. A change to Worker's
// constructor has to be made here as well.
void DescribeType(lang::TypeBuilder<Worker>& t) {
    t.Named("Bench.Worker")
        .Interface<IWorker>()
        .Constructor<std::shared_ptr<IDepA>, std::shared_ptr<IDepB>, std::shared_ptr<IDepC>>();
}

// The container a game would have: some unrelated services around the ones measured.
std::unique_ptr<host::ServiceContainer> MakeContainer() {
    auto container = std::make_unique<host::ServiceContainer>();
    // The implementation is named first and the interface second; the benchmarks ask by the
    // interface.
    host::AddSingletonService<DepA, IDepA>(*container);
    host::AddSingletonService<DepB, IDepB>(*container);
    host::AddSingletonService<DepC, IDepC>(*container);
    // Worker's three constructor parameters are the interfaces registered as singletons above, so
    // a resolve makes one new Worker around shared dependencies, as BM_HandTransient does by hand.
    host::AddTransientService<Worker, IWorker>(*container);
    host::AddScopedService<Session, ISession>(*container);
    return container;
}

// ---- singleton

void BM_HandSingleton(benchmark::State& state) {
    std::shared_ptr<IDepA> held = std::make_shared<DepA>();
    for (auto _ : state) {
        // The floor is one copy of a shared pointer: the reference count goes up here and down
        // again at the end of the iteration.
        std::shared_ptr<IDepA> copy = held;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_HandSingleton);

void BM_ResolveSingleton(benchmark::State& state) {
    auto container = MakeContainer();
    // One resolve before the loop makes the singleton, so its construction stays out of the
    // measured time.
    container->GetService<IDepA>();
    for (auto _ : state) {
        auto service = container->GetService<IDepA>();
        benchmark::DoNotOptimize(service);
    }
    container->Dispose();
}
BENCHMARK(BM_ResolveSingleton);

// ---- transient with three constructor dependencies (singletons)

void BM_HandTransient(benchmark::State& state) {
    // The dependencies are made once, outside the loop, to match the singletons of the container's
    // run.
    std::shared_ptr<IDepA> a = std::make_shared<DepA>();
    std::shared_ptr<IDepB> b = std::make_shared<DepB>();
    std::shared_ptr<IDepC> c = std::make_shared<DepC>();
    for (auto _ : state) {
        // One iteration costs one allocation for the Worker and its control block together, three
        // reference count increments, and the undoing of both when the pointer goes out of scope.
        std::shared_ptr<IWorker> worker = std::make_shared<Worker>(a, b, c);
        benchmark::DoNotOptimize(worker);
    }
}
BENCHMARK(BM_HandTransient);

void BM_ResolveTransient(benchmark::State& state) {
    auto container = MakeContainer();
    // The first resolve also has to make the three singletons. Done here, it leaves the loop with
    // the cost of a further Worker.
    container->GetService<IWorker>();
    for (auto _ : state) {
        auto worker = container->GetService<IWorker>();
        benchmark::DoNotOptimize(worker);
    }
    container->Dispose();
}
BENCHMARK(BM_ResolveTransient);

// ---- scoped: cached in a live scope, and a whole scope's life

void BM_HandScoped(benchmark::State& state) {
    // A scoped service already cached in its scope is an existing object handed out again, so the
    // floor is a pointer copy, as for the singleton.
    std::shared_ptr<ISession> held = std::make_shared<Session>();
    for (auto _ : state) {
        std::shared_ptr<ISession> copy = held;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_HandScoped);

void BM_ResolveScoped(benchmark::State& state) {
    auto container = MakeContainer();
    auto scope = container->CreateScope();
    // Puts the session into the scope before timing; without it the first iteration would include
    // making it.
    scope->GetService<ISession>();
    for (auto _ : state) {
        auto session = scope->GetService<ISession>();
        benchmark::DoNotOptimize(session);
    }
    // The scope goes before the container that created it.
    scope->Dispose();
    container->Dispose();
}
BENCHMARK(BM_ResolveScoped);

// By hand there is no scope to open or close: its whole life comes down to making and dropping one
// session.
void BM_HandScopeLife(benchmark::State& state) {
    for (auto _ : state) {
        std::shared_ptr<ISession> session = std::make_shared<Session>();
        benchmark::DoNotOptimize(session);
    }
}
BENCHMARK(BM_HandScopeLife);

void BM_ScopeLife(benchmark::State& state) {
    // The container is built once, so the loop times the scope's creation, its first resolve and
    // its disposal, but no registration.
    auto container = MakeContainer();
    for (auto _ : state) {
        auto scope = container->CreateScope();
        auto session = scope->GetService<ISession>();
        benchmark::DoNotOptimize(session);
        // The local pointer still holds the session while the scope is disposed. It is released at
        // the closing brace, which is inside the timed iteration too.
        scope->Dispose();
    }
    container->Dispose();
}
BENCHMARK(BM_ScopeLife);

}  // namespace bench_host
