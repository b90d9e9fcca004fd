#pragma once
// Durations in milliseconds counted into buckets 1 % wide, from a microsecond to ten seconds
// (shorter ones count as the first bucket, longer as the last): quantiles over a run of any
// length in a fixed few kilobytes, so a long run's own figures never grow its memory.
#include <array>
#include <cstdint>

class DurationHistogram {
  public:
    void add(double ms);
    // The q-quantile (0..1), to within 1 %; 0 while empty.
    double quantile(double q) const;
    std::uint64_t count() const { return count_; }
    double max() const { return max_; }

  private:
    static constexpr int buckets = 1621;  // ln(1e7) / ln(1.01): 1 us .. 10 s
    std::array<std::uint32_t, buckets> counts_{};
    std::uint64_t count_ = 0;
    double max_ = 0;
};
