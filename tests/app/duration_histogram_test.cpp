// The run-long duration counts: quantiles within the buckets' 1 %, the ends clamped, and the
// longest duration kept exactly.
#include <gtest/gtest.h>

#include "app/autoplay/duration_histogram.h"

namespace {

TEST(DurationHistogram, QuantilesWithinOnePercentAndTheEndsClamped) {
    DurationHistogram empty;
    EXPECT_EQ(empty.quantile(0.5), 0);
    EXPECT_EQ(empty.count(), 0u);

    DurationHistogram h;
    for (int ms = 1; ms <= 1000; ++ms) h.add(ms);
    struct Case {
        double q, expected;
    };
    for (const Case& c :
         {Case{0.0, 1}, Case{0.5, 500}, Case{0.95, 950}, Case{0.99, 990}, Case{1.0, 1000}})
        EXPECT_NEAR(h.quantile(c.q), c.expected, c.expected * 0.011) << c.q;
    EXPECT_EQ(h.count(), 1000u);
    EXPECT_EQ(h.max(), 1000);

    // Below a microsecond and beyond ten seconds: counted at the ends, the longest kept.
    DurationHistogram ends;
    ends.add(0);
    ends.add(1e-6);
    ends.add(60000);
    EXPECT_LT(ends.quantile(0.5), 0.0011);
    EXPECT_EQ(ends.quantile(1.0), 60000) << "never past, and here exactly, the longest";
    EXPECT_GT(ends.quantile(0.9), 9000);
}

}  // namespace
