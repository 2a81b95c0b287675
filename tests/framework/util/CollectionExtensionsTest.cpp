/*
 * Checks the helpers for arrays, lists, sets and linked lists, along with version parsing and
 * enumeration values. Random picks are tested in two ways: with a scripted generator, which pins
 * down the exact ranges asked for, and with the engine's generator, where only properties such as
 * distinct positions can be checked. Much of the rest concerns edge cases: empty input, indexes
 * out of range, null containers and references to destroyed engine objects. Some helpers clamp,
 * ignore or return a zero value where others throw, and the tests record which does what.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/util/ArrayExtension.h"
#include "framework/util/ArrayHelper.h"
#include "framework/util/BaseExtension.h"
#include "framework/util/HashSetExtensions.h"
#include "framework/util/LinkedListExtensions.h"
#include "framework/util/ListExtensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/testing/EngineFixture.h"
#include "platform/lang/Log.h"
#include "platform/lang/OverflowException.h"

namespace {

using framework::ArrayExtension;
using framework::ArrayHelper;
using framework::BaseExtension;
using framework::HashSetExtensions;
using framework::LinkedListExtensions;
using framework::ListExtensions;

// A generator that answers from a script and records what it was asked.
struct ScriptedRandom {
    std::vector<int> answers;
    std::vector<std::pair<int, int>> calls;
    // The returned function captures this object by pointer, so the script must outlive it.
    ArrayExtension::RandomFactory Factory() {
        return [this](int min, int max) {
            calls.emplace_back(min, max);
            // The call is recorded first, hence the minus one. at() throws when the script has run
            // out, so one question too many fails the test instead of passing unnoticed.
            const int answer = answers.at(calls.size() - 1);
            return answer;
        };
    }
};

// ---- random picks -------------------------------------------------------------------------------

TEST(ArrayExtension, RandomObjectAsksTheGeneratorOnceOverTheCount) {
    ScriptedRandom random{{2}, {}};
    EXPECT_EQ(ArrayExtension::RandomObject(std::vector<std::string>{"a", "b", "c"}, random.Factory()), "c");
    // The upper bound is exclusive: {0, 3} covers the indexes 0 to 2 of three elements.
    EXPECT_EQ(random.calls, (std::vector<std::pair<int, int>>{{0, 3}}));

    ScriptedRandom unused{{}, {}};
    EXPECT_EQ(ArrayExtension::RandomObject(std::vector<std::string>{}, unused.Factory()), "");
    EXPECT_TRUE(unused.calls.empty());
}

TEST(ArrayExtension, RandomObjectReachesEveryElement) {
    engine::Random::InitState(7);
    const std::vector<int> list = {10, 20, 30, 40};
    std::set<int> seen;
    // With four elements, the chance that 200 even draws miss one of them is vanishingly small,
    // and the fixed seed makes the run repeatable.
    for (int i = 0; i < 200; ++i) {
        const int pick = ArrayExtension::RandomObject(list);
        ASSERT_NE(std::find(list.begin(), list.end(), pick), list.end()) << pick;
        seen.insert(pick);
    }
    EXPECT_EQ(seen.size(), list.size());
}

TEST(ArrayExtension, RandomObjectsPicksDistinctPositions) {
    const std::vector<int> five = {1, 2, 3, 4, 5};
    struct Case {
        int requested;
        size_t expected;
    };
    // The request is clamped to between 1 and the number of elements: 0 and -3 still give one
    // element, and 10 gives all five. Only an empty source gives an empty result.
    for (const Case& c : {Case{0, 1}, Case{-3, 1}, Case{3, 3}, Case{5, 5}, Case{10, 5}}) {
        SCOPED_TRACE(c.requested);
        std::vector<int> picked = ArrayExtension::RandomObjects(five, c.requested);
        ASSERT_EQ(picked.size(), c.expected);
        std::sort(picked.begin(), picked.end());
        // The values in the source are all different, so two equal neighbours after sorting can
        // only mean that one position was picked twice.
        EXPECT_EQ(std::adjacent_find(picked.begin(), picked.end()), picked.end())
            << "a position was taken twice";
        for (int p : picked) EXPECT_TRUE(p >= 1 && p <= 5) << p;
    }
    EXPECT_TRUE(ArrayExtension::RandomObjects(std::vector<int>{}, 0).empty());
    // Any sequence will do, and the order varies: 40 draws of all five cannot all come out sorted.
    const std::list<int> sequence(five.begin(), five.end());
    bool reordered = false;
    for (int i = 0; i < 40 && !reordered; ++i) {
        const std::vector<int> all = ArrayExtension::RandomObjects(sequence, 10);
        // Five distinct values have 120 orders and only one is sorted, so the loop normally ends
        // after the first draw.
        reordered = !std::is_sorted(all.begin(), all.end());
    }
    EXPECT_TRUE(reordered);
}

TEST(ArrayExtension, ShuffleSwapsFromTheEnd) {
    ScriptedRandom random{{0, 0, 1}, {}};
    std::vector<char> list = {'a', 'b', 'c', 'd'};
    ArrayExtension::Shuffle(list, random.Factory());
    // The bound shrinks from 4 to 2, one step per position from the back. It includes the position
    // itself, so an element may stay where it is, and the front needs no draw of its own.
    EXPECT_EQ(random.calls, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}, {0, 2}}));
    // swap(0, 3): d b c a; swap(0, 2): c b d a; swap(1, 1): unchanged.
    EXPECT_EQ(list, (std::vector<char>{'c', 'b', 'd', 'a'}));

    // With fewer than two elements there is nothing to swap, and the generator must not be asked
    // at all; the empty script would throw.
    for (std::vector<char> small : {std::vector<char>{}, std::vector<char>{'x'}}) {
        ScriptedRandom never{{}, {}};
        ArrayExtension::Shuffle(small, never.Factory());
        EXPECT_TRUE(never.calls.empty());
    }
}

// ---- first, last, removal, difference ----------------------------------------------------------

TEST(ArrayExtension, FirstAndLastOrTheZeroValue) {
    EXPECT_EQ(ArrayExtension::FirstObject(std::vector<int>{4, 5, 6}), 4);
    EXPECT_EQ(ArrayExtension::LastObject(std::vector<int>{4, 5, 6}), 6);
    // An empty list gives the zero value of the element type, so a caller cannot tell it from a
    // list whose first element is 0.
    EXPECT_EQ(ArrayExtension::FirstObject(std::vector<int>{}), 0);
    EXPECT_EQ(ArrayExtension::LastObject(std::vector<std::string>{}), "");
    EXPECT_EQ(ListExtensions::First(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::Last(std::vector<int>{1, 2}), 2);
}

TEST(ArrayExtension, RemoveAt) {
    const std::vector<int> array = {1, 2, 3};
    // An index outside the array, on either side, gives the contents back unchanged instead of an
    // error. The source is const, so the result is a separate array.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {-1, {1, 2, 3}}, {3, {1, 2, 3}}, {0, {2, 3}}, {1, {1, 3}}, {2, {1, 2}},
    };
    for (const auto& [index, expected] : cases) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ArrayExtension::RemoveAt(array, index), expected);
    }
}

TEST(ArrayExtension, DiffKeepsOrderAndRepeats) {
    // The difference goes both ways: first the elements of the left list absent from the right,
    // then those of the right absent from the left. Here 1 and 3 come from the left and 4 from the
    // right; both 2s drop out because the other side has one.
    EXPECT_EQ(ArrayExtension::Diff(std::vector<int>{1, 2, 2, 3}, std::vector<int>{2, 4}),
              (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(ArrayExtension::Diff(std::vector<int>{1, 1}, std::vector<int>{2, 2}),
              (std::vector<int>{1, 1, 2, 2}));
    EXPECT_TRUE(ArrayExtension::Diff(std::vector<int>{1, 2}, std::vector<int>{2, 1}).empty());
}

// ---- sizing and filling -------------------------------------------------------------------------

TEST(ArrayExtension, EnsureLengthKeepsOnlyAFittingArray) {
    std::vector<int> ten(10, 7);
    EXPECT_EQ(ArrayExtension::EnsureLength(ten, 8), std::vector<int>(8, 0));  // a new zeroed array

    std::vector<int> kept(10, 7);
    // The flag accepts an array that is longer than asked. Without it the length must match
    // exactly, as the call with 10 shows.
    EXPECT_EQ(ArrayExtension::EnsureLength(kept, 8, true), std::vector<int>(10, 7));
    EXPECT_EQ(ArrayExtension::EnsureLength(kept, 10), std::vector<int>(10, 7));
    // Too short is replaced even with the flag, and the old sevens are not carried over.
    EXPECT_EQ(ArrayExtension::EnsureLength(kept, 12, true), std::vector<int>(12, 0));
    EXPECT_THROW(ArrayExtension::EnsureLength(kept, -1), lang::ArgumentOutOfRangeException);
}

TEST(ArrayExtension, InitWithReplacesTheContents) {
    std::vector<int> list = {9, 9};
    // The old length does not matter: two elements become three here, and later two, four and
    // none. FillWith, in contrast, writes only into the elements already there.
    EXPECT_EQ(ArrayExtension::InitWith(list, 5, 3), (std::vector<int>{5, 5, 5}));
    int next = 0;
    EXPECT_EQ(ArrayExtension::InitWith(
                  list, [&] { return next += 10; }, 2),
              (std::vector<int>{10, 20}));
    // A function that takes an int receives the position, while one without parameters is simply
    // called once for each element.
    EXPECT_EQ(ArrayExtension::InitWith(
                  list, [](int i) { return i * i; }, 4),
              (std::vector<int>{0, 1, 4, 9}));
    EXPECT_TRUE(ArrayExtension::InitWith(list, 1, 0).empty());
}

TEST(ArrayExtension, FillWithKeepsTheLength) {
    std::vector<int> array(3);
    EXPECT_EQ(ArrayExtension::FillWith(array, 4), (std::vector<int>{4, 4, 4}));
    int next = 0;
    EXPECT_EQ(ArrayExtension::FillWith(array, [&] { return ++next; }), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ArrayExtension::FillWith(array, [](int i) { return 10 - i; }), (std::vector<int>{10, 9, 8}));
}

TEST(ArrayExtension, FillWithTwoDimensionsGoesColumnByColumn) {
    std::vector<std::vector<std::string>> grid(2, std::vector<std::string>(3));
    std::vector<std::pair<int, int>> order;
    ArrayExtension::FillWith(grid, [&](int r, int c) {
        order.emplace_back(r, c);
        return std::to_string(r) + std::to_string(c);
    });
    // The row index runs fastest. This matters for a generator with state: the counter below puts
    // 0 and 1 down the first column, giving {{0, 2}, {1, 3}}.
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(grid, (std::vector<std::vector<std::string>>{{"00", "01", "02"}, {"10", "11", "12"}}));

    int next = 0;
    std::vector<std::vector<int>> counted(2, std::vector<int>(2));
    ArrayExtension::FillWith(counted, [&] { return next++; });
    EXPECT_EQ(counted, (std::vector<std::vector<int>>{{0, 2}, {1, 3}}));
    EXPECT_EQ(ArrayExtension::FillWith(counted, 5), (std::vector<std::vector<int>>{{5, 5}, {5, 5}}));

    // Rows of different lengths do not form a rectangle, so the call is refused, even for a
    // constant value.
    std::vector<std::vector<int>> jagged = {{1, 2}, {3}};
    EXPECT_THROW(ArrayExtension::FillWith(jagged, 0), lang::ArgumentException);
}

// ---- exclusive insertion ------------------------------------------------------------------------

TEST(ArrayExtension, ExclusiveInsertion) {
    std::vector<int> list = {1, 2, 3};
    EXPECT_FALSE(ArrayExtension::AddExclusive(list, 2));
    EXPECT_TRUE(ArrayExtension::AddExclusive(list, 4));
    // Each element is checked against the list as it grows, so the second 5 is turned away by the
    // first, just as 4 and 1 are by the earlier contents.
    ArrayExtension::AddRangeExclusive(list, {4, 5, 5, 1});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));

    struct Case {
        int index, element;
        bool inserted;
        std::vector<int> expected;
    };
    // An index out of range is clamped: 99 appends and -5 inserts at the front. The last case is
    // refused because 2 is already in the list, whatever the index.
    const std::vector<Case> cases = {
        {99, 9, true, {1, 2, 3, 9}}, {-5, 9, true, {9, 1, 2, 3}}, {3, 9, true, {1, 2, 3, 9}},
        {1, 9, true, {1, 9, 2, 3}},  {0, 2, false, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        std::vector<int> three = {1, 2, 3};
        EXPECT_EQ(ArrayExtension::InsertExclusive(three, c.index, c.element), c.inserted);
        EXPECT_EQ(three, c.expected);
    }
}

TEST(ArrayExtension, ForEachStopsAtTheFirstTrue) {
    std::vector<int> seen;
    ArrayExtension::ForEach(std::vector<int>{1, 2, 3, 4}, [&](const int& x) {
        seen.push_back(x);
        // The element that returns true is still visited; the walk stops after it, so 3 and 4 are
        // not seen.
        return x == 2;
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    ArrayExtension::ForEach(std::vector<int>{1}, nullptr);  // nothing to call: no error
}

// ---- engine objects by identity -----------------------------------------------------------------

class ArrayExtensionObjects : public ::testing::Test, protected engine::testing::EngineFixture {
  protected:
    using GoRef = engine::Ref<engine::GameObject>;
    // These members are initialised after the EngineFixture base has been constructed, so the
    // fixture is in place before the first object is created.
    GoRef x_ = engine::GameObject::Create("x");
    GoRef y_ = engine::GameObject::Create("y");
    GoRef gone_ = Destroyed();

    // Gives a reference that was set and whose object has since been destroyed, as opposed to one
    // that was never set. The tests expect both to count as absent.
    static GoRef Destroyed() {
        GoRef ref = engine::GameObject::Create("gone");
        engine::Object::DestroyImmediate(ref.Get());
        return ref;
    }
};

TEST_F(ArrayExtensionObjects, ArrayEqualSkipsPositionsAbsentInTheFirst) {
    struct Case {
        std::string name;
        std::vector<GoRef> a, b;
        bool equal;
    };
    // The comparison is not symmetric: an absent entry in the first array matches anything, but
    // one in the second does not match a live object. Swapping the arguments can therefore change
    // the answer. The counts must agree in either case.
    const std::vector<Case> cases = {
        {"same objects", {x_, y_}, {x_, y_}, true},
        {"other order", {x_, y_}, {y_, x_}, false},
        {"counts differ", {x_}, {x_, y_}, false},
        {"absent first skipped", {GoRef()}, {x_}, true},
        {"destroyed first skipped", {gone_, y_}, {x_, y_}, true},
        {"absent second compared", {x_}, {GoRef()}, false},
        {"destroyed second compared", {x_}, {gone_}, false},
        {"both empty", {}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArrayExtension::ArrayEqual(c.a, c.b), c.equal);
    }
}

TEST_F(ArrayExtensionObjects, ArrayContainsNeedsALiveValue) {
    const std::vector<GoRef> array = {x_, GoRef(), gone_};
    EXPECT_TRUE(ArrayExtension::ArrayContains(array, x_));
    EXPECT_FALSE(ArrayExtension::ArrayContains(array, y_));
    // The array does hold an empty and a destroyed entry, yet searching for either finds nothing,
    // so this cannot be used to look for a free slot.
    EXPECT_FALSE(ArrayExtension::ArrayContains(array, GoRef()));
    EXPECT_FALSE(ArrayExtension::ArrayContains(array, gone_));
}

// ---- lists as queues, sets, linked lists --------------------------------------------------------

TEST(ListExtensions, QueueAccess) {
    std::vector<std::string> queue;
    ListExtensions::Enqueue(queue, std::string("a"));
    ListExtensions::Enqueue(queue, std::string("b"));
    EXPECT_EQ(ListExtensions::Peek(queue), "a");
    EXPECT_EQ(ListExtensions::Dequeue(queue), "a");
    EXPECT_EQ(ListExtensions::Dequeue(queue), "b");
    // An empty queue throws for both Dequeue and Peek, unlike First and Last, which return a zero
    // value.
    EXPECT_THROW(ListExtensions::Dequeue(queue), lang::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::Peek(queue), lang::ArgumentOutOfRangeException);
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(&queue));
    // The container is passed by pointer so that null can be asked about; it counts as empty.
    EXPECT_TRUE(ListExtensions::IsNullOrEmpty(static_cast<std::vector<int>*>(nullptr)));
    queue.push_back("c");
    EXPECT_FALSE(ListExtensions::IsNullOrEmpty(&queue));
}

TEST(HashSetExtensions, ItemAtIndexLinearFollowsTheIterationOrder) {
    std::unordered_set<int> set;
    // The repeated 5 is ignored here, as are the 7 and the 8 offered again below, which leaves 5,
    // 6, 7 and 8.
    HashSetExtensions::AddRangeIfNotContains(set, std::vector<int>{5, 6, 5, 7});
    HashSetExtensions::AddRange(set, std::vector<int>{7, 8});
    HashSetExtensions::AddIfNotContains(set, 8);
    ASSERT_EQ(set.size(), 4u);
    // The iteration order of an unordered set is unspecified, so the expected order is read from
    // the set itself. It holds only while the set is not changed.
    const std::vector<int> order(set.begin(), set.end());
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, i), order[static_cast<size_t>(i)]);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, 4), 0);  // index equal to the count
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(set, -1), 0);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(std::unordered_set<std::string>{}, 0), "");
    EXPECT_TRUE(HashSetExtensions::IsNullOrEmpty(static_cast<std::unordered_set<int>*>(nullptr)));
    EXPECT_FALSE(HashSetExtensions::IsNullOrEmpty(&set));
}

TEST(LinkedListExtensions, AddRangeAsLast) {
    std::list<int> list = {1};
    LinkedListExtensions::AddRangeAsLast(list, std::vector<int>{2, 3});
    EXPECT_EQ(list, (std::list<int>{1, 2, 3}));
    EXPECT_TRUE(LinkedListExtensions::IsNullOrEmpty(static_cast<std::list<int>*>(nullptr)));
    EXPECT_FALSE(LinkedListExtensions::IsNullOrEmpty(&list));
}

// ---- arrays held by reference -------------------------------------------------------------------

TEST(ArrayHelper, DeleteArrayElementWarnsOnABadIndex) {
    std::vector<int> array = {1, 2, 3};
    lang::LogCapture capture;
    ArrayHelper::DeleteArrayElement(array, 3);
    ArrayHelper::DeleteArrayElement(array, -1);
    EXPECT_EQ(array, (std::vector<int>{1, 2, 3}));
    // The warnings are checked only when CustomDebug is enabled; that the array stays unchanged is
    // checked either way.
    if (framework::CustomDebug::Enable()) {
        EXPECT_EQ(capture.Messages(), (std::vector<std::string>{"invalid index in DeleteArrayElement: 3",
                                                                "invalid index in DeleteArrayElement: -1"}));
    }
    ArrayHelper::DeleteArrayElement(array, 1);
    EXPECT_EQ(array, (std::vector<int>{1, 3}));
}

TEST(ArrayHelper, AddArrayElementAppends) {
    std::vector<std::string> array;
    ArrayHelper::AddArrayElement(array, std::string("a"));
    // Without a value, a new element is appended and returned by reference, to be filled in place.
    // Another append may move the vector's storage, so the reference should not be kept.
    ArrayHelper::AddArrayElement(array) = "b";
    EXPECT_EQ(array, (std::vector<std::string>{"a", "b"}));
}

// ---- versions and enumerations ------------------------------------------------------------------

TEST(BaseExtension, ToVersionTakesTwoToFourParts) {
    EXPECT_EQ(BaseExtension::ToVersion("1.2").ToString(), "1.2");
    EXPECT_EQ(BaseExtension::ToVersion("1.2.3").ToString(), "1.2.3");
    EXPECT_EQ(BaseExtension::ToVersion("10.0.3.4").ToString(), "10.0.3.4");
    // The parts are read as numbers, so a leading zero does not survive the round trip.
    EXPECT_EQ(BaseExtension::ToVersion("01.2").ToString(), "1.2");
    // Between them these cover too few and too many parts, empty parts, signs, letters and
    // surrounding spaces. A parser that skips blanks or accepts a plus sign would let some of them
    // through.
    for (const char* bad :
         {"1", "1.2.3.4.5", "", "1.", ".1", "1..2", "1.-2", "1.+2", "1.a", " 1.2", "1.2 "}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(BaseExtension::ToVersion(bad), lang::FormatException);
    }
    // One more than the largest 32-bit signed integer: well formed but too large, so the error
    // differs from the format error above.
    EXPECT_THROW(BaseExtension::ToVersion("1.2147483648"), lang::OverflowException);
}

// The values appear in neither the declaration nor the registration below in the order the test
// expects, so the result can only come from sorting.
enum class Slot : int32_t { Negative = -1, Zero = 0, Big = 100, Small = 2 };
void DescribeType(lang::TypeBuilder<Slot>& t) {
    t.Named("Tests.Framework.Slot")
        .Value("Big", Slot::Big)
        .Value("Negative", Slot::Negative)
        .Value("Zero", Slot::Zero)
        .Value("Small", Slot::Small);
}

TEST(BaseExtension, GetEnumValuesOrdersByUnsignedBits) {
    // -1 has every bit set, so it comes last.
    EXPECT_EQ(BaseExtension::GetEnumValues<Slot>(),
              (std::vector<Slot>{Slot::Zero, Slot::Small, Slot::Big, Slot::Negative}));
}

}  // namespace
