#pragma once
// Small services the container tests register: two abstractions with implementations, a disposal log, and
// a counter of constructions.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/lang/IDisposable.h"
#include "platform/lang/Type.h"

namespace host_test {

/// The message of what `call` throws, or "no error".
inline std::string Message(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

/// The address of the whole object, to compare services seen through different interfaces.
template <class T>
const void* MostDerived(const std::shared_ptr<T>& p) {
    return dynamic_cast<const void*>(p.get());
}

/// What was disposed, in order.
class DisposalLog {
  public:
    void Add(const std::string& name) {
        std::lock_guard lock(mutex_);
        entries_.push_back(name);
    }
    std::vector<std::string> Entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

inline DisposalLog& Disposals() {
    static DisposalLog log;
    return log;
}

struct IA {
    virtual ~IA() = default;
    virtual std::string Name() const = 0;
};
struct IB {
    virtual ~IB() = default;
};
struct IC {
    virtual ~IC() = default;
};

struct A final : IA {
    std::string Name() const override { return "A"; }
};
struct A2 final : IA {
    std::string Name() const override { return "A2"; }
};
struct B final : IB {};

/// Logs its disposal under its name.
struct Tracked : IA, lang::IDisposable {
    explicit Tracked(std::string n = "tracked") : name(std::move(n)) {}
    std::string Name() const override { return name; }
    void Dispose() override { Disposals().Add(name); }
    std::string name;
};

inline void DescribeType(lang::TypeBuilder<IA>& t) {
    t.Named("Tests.Host.IA").AsInterface();
}
inline void DescribeType(lang::TypeBuilder<IB>& t) {
    t.Named("Tests.Host.IB").AsInterface();
}
inline void DescribeType(lang::TypeBuilder<IC>& t) {
    t.Named("Tests.Host.IC").AsInterface();
}
inline void DescribeType(lang::TypeBuilder<A>& t) {
    t.Named("Tests.Host.A").Interface<IA>();
}
inline void DescribeType(lang::TypeBuilder<A2>& t) {
    t.Named("Tests.Host.A2").Interface<IA>();
}
inline void DescribeType(lang::TypeBuilder<B>& t) {
    t.Named("Tests.Host.B").Interface<IB>();
}
inline void DescribeType(lang::TypeBuilder<Tracked>& t) {
    t.Named("Tests.Host.Tracked").Interface<IA>().Interface<lang::IDisposable>();
}

}  // namespace host_test
