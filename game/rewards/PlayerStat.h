#pragma once
// How many times each toy has been won: entry k counts toy number k.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/log.h"

class PlayerStat {
  public:
    static constexpr int default_length = 10;

    PlayerStat() : count(default_length, 0) {}
    explicit PlayerStat(std::vector<std::int32_t> counts) : count(std::move(counts)) {}

    // Adds one to toy `objectID`, logging the count it had. A toy number outside the record
    // changes nothing, logs nothing and gives false. A count read below 0 counts from 0, and
    // one at the top of the range stays there.
    bool IncremeantObjectCount(int objectID, engine::Log& log);
    // Raises toy `objectID` to `value` when it is below, logging the count it had; false
    // when that changes nothing.
    bool raise_to(int objectID, int value, engine::Log& log);
    // The count of toy `objectID`; 0 outside the record, and 0 for a count below 0 that a
    // damaged or foreign file may hold.
    int RetObjectCount(int objectID) const;

    const std::vector<std::int32_t>& counts() const { return count; }
    bool in_range(int objectID) const {
        return objectID >= 0 && objectID < static_cast<int>(count.size());
    }

  private:
    std::vector<std::int32_t> count;
};
