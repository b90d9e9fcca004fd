#include "app/autoplay/duration_histogram.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double smallest_ms = 1e-3;
const double step = std::log(1.01);
}  // namespace

void DurationHistogram::add(double ms) {
    const double position = ms > smallest_ms ? std::log(ms / smallest_ms) / step : 0;
    const int bucket = std::clamp(static_cast<int>(position), 0, buckets - 1);
    ++counts_[static_cast<std::size_t>(bucket)];
    ++count_;
    max_ = std::max(max_, ms);
}

double DurationHistogram::quantile(double q) const {
    if (count_ == 0) return 0;
    // The rank of the wanted value among the sorted durations, counted from one.
    const auto rank = static_cast<std::uint64_t>(
        std::ceil(std::clamp(q, 0.0, 1.0) * static_cast<double>(count_)));
    std::uint64_t seen = 0;
    for (int b = 0; b < buckets; ++b) {
        seen += counts_[static_cast<std::size_t>(b)];
        if (seen < std::max<std::uint64_t>(rank, 1)) continue;
        // The last bucket holds everything longer: only the longest is known there.
        if (b == buckets - 1) return max_;
        // The bucket's middle, and never past the longest duration seen.
        return std::min(max_, smallest_ms * std::exp((b + 0.5) * step));
    }
    return max_;
}
