/*
 * Checks the random generator in two ways: fixed raw 32-bit values go through the static mappings
 * to test exact ends, then seeded generators are drawn from to test bounds, coverage and
 * repeatability.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/math/Random.h"
#include "platform/engine/math/RandomGenerator.h"

namespace {

using engine::RandomGenerator;

// The ends of the mapping from a raw draw: floats include both ends, integers exclude the maximum.
TEST(RandomGenerator, RangesIncludeOrExcludeTheMaximum) {
    struct Case {
        uint32_t bits;
        float unit;
        float range;  // of Range(2, 4)
        int integer;  // of Range(3, 7)
    };
    for (Case c :
         {Case{0u, 0.0f, 2.0f, 3}, Case{0xFFFFFFFFu, 1.0f, 4.0f, 6}, Case{0x80000000u, 0.5f, 3.0f, 5}}) {
        SCOPED_TRACE(c.bits);
        EXPECT_NEAR(RandomGenerator::UnitFromBits(c.bits), c.unit, 1e-6f);
        EXPECT_NEAR(RandomGenerator::RangeFromBits(c.bits, 2.0f, 4.0f), c.range, 1e-6f);
        // The middle draw gives 3 + 4 / 2 = 5, so the result scales with the bits; a remainder by
        // the span would give 3.
        EXPECT_EQ(RandomGenerator::RangeFromBits(c.bits, 3, 7), c.integer);
    }
    EXPECT_EQ(RandomGenerator::RangeFromBits(0xFFFFFFFFu, 5, 5), 5);  // equal bounds give min
    EXPECT_EQ(RandomGenerator::RangeFromBits(0xFFFFFFFFu, 7, 3), 4);  // reversed: (3, 7]
    EXPECT_EQ(RandomGenerator::RangeFromBits(0u, 7, 3), 7);
    // The span here, 2^32 - 1, does not fit in a signed 32-bit int.
    EXPECT_EQ(RandomGenerator::RangeFromBits(0xFFFFFFFFu, INT32_MIN, INT32_MAX), INT32_MAX - 1);
}

TEST(RandomGenerator, DrawsStayInRangeAndReachBothEndsOfIntegers) {
    RandomGenerator r(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(0, 4);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 4);
        seen.insert(v);
        float f = r.Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        engine::Vector2 p = r.InsideUnitCircle();
        ASSERT_LE(p.SqrMagnitude(), 1.0f + 1e-6f);
    }
    // With the seed fixed, the same values are seen on each run.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST(RandomGenerator, SameSeedSameSequence) {
    RandomGenerator a(7), b(7), c(8);
    std::vector<uint32_t> sa, sb, sc;
    for (int i = 0; i < 8; ++i) {
        sa.push_back(a.NextUInt());
        sb.push_back(b.NextUInt());
        sc.push_back(c.NextUInt());
    }
    EXPECT_EQ(sa, sb);
    // Whole sequences are compared, so a single equal draw would not fail this.
    EXPECT_NE(sa, sc);
    // Reseeds shared state, so the next draw must be the first one after it to match sa[0].
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::Shared().NextUInt(), sa[0]);
}

}  // namespace
