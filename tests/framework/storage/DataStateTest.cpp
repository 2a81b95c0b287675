// The data state tree: dot paths, values and nodes of the same name, typed reads, listeners and groups.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/storage/DataState.h"

using framework::DataState;

namespace statetest {

struct Base {
    virtual ~Base() = default;
    int32_t id = 0;
};
struct Derived : Base {
    int32_t extra = 0;
};
void DescribeType(lang::TypeBuilder<Base>& t);
void DescribeType(lang::TypeBuilder<Derived>& t);
inline void DescribeType(lang::TypeBuilder<Base>& t) {
    t.Named("Test.Base").Field("id", &Base::id);
}
inline void DescribeType(lang::TypeBuilder<Derived>& t) {
    t.Named("Test.Derived").Base<Base>().Field("extra", &Derived::extra);
}

}  // namespace statetest

namespace {

// Records every call a listener gets, as "old->new" of integer values.
struct Calls {
    std::vector<std::string> seen;
    DataState::Callback Listener(const std::string& name) {
        return [this, name](const lang::ObjectPtr& o, const lang::ObjectPtr& n) {
            seen.push_back(name + ":" + std::to_string(*o.As<int32_t>()) + "->" +
                           std::to_string(*n.As<int32_t>()));
        };
    }
};

}  // namespace

TEST(DataState, PathsNameNodesAndValuesSeparately) {
    DataState state;
    state.Set<int32_t>("a.b", 5);
    int32_t v = -1;
    EXPECT_TRUE(state.TryGet("a.b", v));
    EXPECT_EQ(v, 5);
    EXPECT_FALSE(state.TryGet("a", v));  // only a node named a exists
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(state.TryGet("a.c", v));
    EXPECT_FALSE(state.TryGet("x.b", v));

    // With only a.b set, removing a does nothing.
    state.Remove("a");
    EXPECT_EQ(state.Get<int32_t>("a.b"), 5);

    // The value a and the node a coexist; removing a removes both.
    state.Set<int32_t>("a", 1);
    EXPECT_EQ(state.Get<int32_t>("a"), 1);
    EXPECT_EQ(state.Get<int32_t>("a.b"), 5);
    state.Remove("a");
    EXPECT_FALSE(state.TryGet("a.b", v));
    EXPECT_FALSE(state.TryGet("a", v));

    // Empty segments are names of their own.
    state.Set<int32_t>("p..q", 2);
    state.Set<int32_t>("", 3);
    state.Set<int32_t>("p.", 4);
    EXPECT_EQ(state.Get<int32_t>("p..q"), 2);
    EXPECT_EQ(state.Get<int32_t>(""), 3);
    EXPECT_EQ(state.Get<int32_t>("p."), 4);
    EXPECT_FALSE(state.TryGet("p.q", v));
    EXPECT_EQ(state.Get<int32_t>("missing"), 0);
}

TEST(DataState, ReadingWithAnotherTypeIsAnInvalidCast) {
    DataState state;
    state.Set<float>("v", 1.5f);
    int32_t i = 0;
    EXPECT_THROW(state.TryGet("v", i), lang::InvalidCastException);
    EXPECT_THROW(state.Get<double>("v"), lang::InvalidCastException);
    // A set of another type fails while reading the old value: nothing is stored or told.
    Calls calls;
    state.AddListener("v", calls.Listener("v"));
    EXPECT_THROW(state.Set<int32_t>("v", 2), lang::InvalidCastException);
    EXPECT_EQ(state.Get<float>("v"), 1.5f);
    EXPECT_TRUE(calls.seen.empty());

    // The node's own Set replaces a value of any type.
    DataState::StateLeaf leaf;
    leaf.Set<float>("v", 1.5f);
    leaf.Set<int32_t>("v", 2);
    EXPECT_EQ(leaf.Get<int32_t>("v"), 2);
    EXPECT_THROW(leaf.Get<float>("v"), lang::InvalidCastException);
}

TEST(DataState, ReferencesReadAsTheirBasesAndNullReadsAsPresent) {
    DataState state;
    auto d = std::make_shared<statetest::Derived>();
    d->id = 7;
    state.Set<std::shared_ptr<statetest::Derived>>("obj", d);
    std::shared_ptr<statetest::Base> base;
    EXPECT_TRUE(state.TryGet("obj", base));
    EXPECT_EQ(base.get(), d.get());
    EXPECT_EQ(state.Get<lang::ObjectPtr>("obj").As<statetest::Derived>(), d);
    EXPECT_THROW(state.Get<statetest::Derived>("obj"), lang::InvalidCastException);

    state.Set<std::shared_ptr<statetest::Base>>("null", nullptr);
    base = d;
    EXPECT_TRUE(state.TryGet("null", base));
    EXPECT_EQ(base, nullptr);

    state.Set<std::shared_ptr<statetest::Base>>("base", std::make_shared<statetest::Base>());
    std::shared_ptr<statetest::Derived> derived;
    EXPECT_THROW(state.TryGet("base", derived), lang::InvalidCastException);
}

TEST(DataState, ListenersHearEverySetOfTheirExactPath) {
    DataState state;
    Calls calls;
    state.AddListener("x", calls.Listener("first"));
    const DataState::Callback twice = calls.Listener("twice");
    state.AddListener("x", twice);
    state.AddListener("x", twice);
    state.AddListener("x.y", calls.Listener("child"));
    state.AddListener("", calls.Listener("parent"));

    state.Set<int32_t>("x", 4);  // first set: the old value is the type's zero
    state.Set<int32_t>("x", 4);  // the same value again is still told
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"first:0->4", "twice:0->4", "twice:0->4", "first:4->4",
                                                    "twice:4->4", "twice:4->4"}));

    calls.seen.clear();
    state.RemoveListener("x");  // the earliest one of the path
    state.Set<int32_t>("x", 5);
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"twice:4->5", "twice:4->5"}));
    calls.seen.clear();
    state.RemoveListener("x");
    state.RemoveListener("nothing");
    state.Set<int32_t>("x", 6);
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"twice:5->6"}));

    // Text: the old value of a first set is the empty text.
    std::vector<std::string> texts;
    state.AddListener("t", [&](const lang::ObjectPtr& o, const lang::ObjectPtr& n) {
        texts.push_back("[" + *o.As<std::string>() + "]->[" + *n.As<std::string>() + "]");
    });
    state.Set<std::string>("t", "a");
    EXPECT_EQ(texts, (std::vector<std::string>{"[]->[a]"}));
}

TEST(DataState, GroupsStopTheirListeners) {
    DataState state;
    Calls calls;
    state.AddListener("p", calls.Listener("default"));
    state.Listen("g");
    state.AddListener("p", calls.Listener("g1"));
    state.AddListener("q", calls.Listener("g2"));
    state.Listen("h");
    state.AddListener("p", calls.Listener("h"));
    EXPECT_EQ(state.Listeners()[1].GroupName(), "g");
    EXPECT_EQ(state.Listeners()[0].GroupName(), "default");
    state.Stop("g");
    state.Set<int32_t>("p", 1);
    state.Set<int32_t>("q", 1);
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"default:0->1", "h:0->1"}));
}

TEST(DataState, ChangesDuringANotificationWaitForTheNextSet) {
    DataState state;
    Calls calls;
    state.AddListener("p", [&](const lang::ObjectPtr&, const lang::ObjectPtr&) {
        calls.seen.push_back("adder");
        state.AddListener("p", calls.Listener("added"));
        state.RemoveListener("p");  // removes the adder itself
    });
    state.AddListener("p", calls.Listener("second"));
    state.Set<int32_t>("p", 1);
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"adder", "second:0->1"}));
    calls.seen.clear();
    state.Set<int32_t>("p", 2);
    EXPECT_EQ(calls.seen, (std::vector<std::string>{"second:1->2", "added:1->2"}));
}

TEST(DataState, AListenerErrorStopsThePassButKeepsTheValue) {
    DataState state;
    Calls calls;
    state.AddListener(
        "p", [](const lang::ObjectPtr&, const lang::ObjectPtr&) { throw lang::InvalidOperationException(); });
    state.AddListener("p", calls.Listener("after"));
    EXPECT_THROW(state.Set<int32_t>("p", 3), lang::InvalidOperationException);
    EXPECT_EQ(state.Get<int32_t>("p"), 3);
    EXPECT_TRUE(calls.seen.empty());
}
