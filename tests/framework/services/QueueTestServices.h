#pragma once
// Start-up queue services for the queue's tests. Each records its creation and start in a shared journal
// and reacts to its start as the case scripts it: complete at once, hold its callbacks for the case to call,
// or report a status through the error callback.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/IInitializableService.h"
#include "framework/services/InitQueueServiceAttribute.h"
#include "platform/engine/core/Behaviour.h"

namespace queuetest {

struct Script {
    enum class Reaction { Complete, Hold, Error };
    std::map<std::string, Reaction> reactions;  ///< by service name; Complete when absent
    std::map<std::string, framework::InitializationStatus> statuses;  ///< for Error
    std::vector<std::string> journal;                                 ///< "create X", "start X"
    struct Held {
        framework::IInitializableService::CompleteCallback complete;
        framework::IInitializableService::ErrorCallback error;
        framework::IInitializableService* service = nullptr;
    };
    std::map<std::string, Held> held;

    static Script& Get();
    void Reset() { *this = Script(); }
};

class ScriptedService : public framework::IInitializableService {
  public:
    explicit ScriptedService(std::string name) : name_(std::move(name)) {
        Script::Get().journal.push_back("create " + name_);
    }
    const std::string& Name() const { return name_; }
    void InitializeService(host::IServiceContainer& container, CompleteCallback onComplete,
                           ErrorCallback onError) override;

  private:
    std::string name_;
};

// Interfaces the services are bound under.
class IFirst {
  public:
    virtual ~IFirst() = default;
};
class ISecond {
  public:
    virtual ~ISecond() = default;
};
class IThird {
  public:
    virtual ~IThird() = default;
};
class IFourth {
  public:
    virtual ~IFourth() = default;
};
class IFifth {
  public:
    virtual ~IFifth() = default;
};
class IPlain {
  public:
    virtual ~IPlain() = default;
};
class IEqual {
  public:
    virtual ~IEqual() = default;
};
class IComponentService {
  public:
    virtual ~IComponentService() = default;
};
class IAssetService {
  public:
    virtual ~IAssetService() = default;
};

/// Orders -5, 1, 10, 20, 30.
class MinusFive final : public ScriptedService, public IFirst {
  public:
    MinusFive() : ScriptedService("-5") {}
};
class One final : public ScriptedService, public ISecond {
  public:
    One() : ScriptedService("1") {}
};
class Ten final : public ScriptedService, public IThird {
  public:
    Ten() : ScriptedService("10") {}
};
class Twenty final : public ScriptedService, public IFourth {
  public:
    Twenty() : ScriptedService("20") {}
};
class Thirty final : public ScriptedService, public IFifth {
  public:
    Thirty() : ScriptedService("30") {}
};
/// Order 2, never bound.
class Unbound final : public ScriptedService {
  public:
    Unbound() : ScriptedService("unbound") {}
};
/// Order 0, bound under IPlain, without the start-up contract.
class Plain final : public IPlain {
  public:
    Plain() { Script::Get().journal.push_back("create plain"); }
};
/// Both order 7.
class EqualA final : public ScriptedService, public IEqual {
  public:
    EqualA() : ScriptedService("A") {}
};
class EqualB final : public ScriptedService, public IEqual {
  public:
    EqualB() : ScriptedService("B") {}
};
/// Carries no declaration.
class Undeclared final : public ScriptedService {
  public:
    Undeclared() : ScriptedService("undeclared") {}
};
/// A component service (order 5), found on a template's copy.
class ComponentService final : public engine::Behaviour, public IComponentService {};
/// A settings-asset service (order 6): a plain record with a field.
class AssetService final : public IAssetService {
  public:
    std::string label;
    int32_t level = 0;
};

void DescribeType(lang::TypeBuilder<ScriptedService>& t);
void DescribeType(lang::TypeBuilder<IFirst>& t);
void DescribeType(lang::TypeBuilder<ISecond>& t);
void DescribeType(lang::TypeBuilder<IThird>& t);
void DescribeType(lang::TypeBuilder<IFourth>& t);
void DescribeType(lang::TypeBuilder<IFifth>& t);
void DescribeType(lang::TypeBuilder<IPlain>& t);
void DescribeType(lang::TypeBuilder<IEqual>& t);
void DescribeType(lang::TypeBuilder<IComponentService>& t);
void DescribeType(lang::TypeBuilder<IAssetService>& t);
void DescribeType(lang::TypeBuilder<MinusFive>& t);
void DescribeType(lang::TypeBuilder<One>& t);
void DescribeType(lang::TypeBuilder<Ten>& t);
void DescribeType(lang::TypeBuilder<Twenty>& t);
void DescribeType(lang::TypeBuilder<Thirty>& t);
void DescribeType(lang::TypeBuilder<Unbound>& t);
void DescribeType(lang::TypeBuilder<Plain>& t);
void DescribeType(lang::TypeBuilder<EqualA>& t);
void DescribeType(lang::TypeBuilder<EqualB>& t);
void DescribeType(lang::TypeBuilder<Undeclared>& t);
void DescribeType(lang::TypeBuilder<ComponentService>& t);
void DescribeType(lang::TypeBuilder<AssetService>& t);

/// Makes the test classes findable by name.
void RegisterQueueTestTypes();

}  // namespace queuetest
