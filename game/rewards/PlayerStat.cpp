/*
 * Reads and raises toy counts by number; raise_to() is the one method that writes an entry, and
 * increments go through it too.
 */
#include "game/rewards/PlayerStat.h"

#include <algorithm>
#include <cstdint>
#include <string>

bool PlayerStat::IncremeantObjectCount(int objectID, engine::Log& log) {
    if (!in_range(objectID)) return false;
    const int now = RetObjectCount(objectID);
    // Adding one to INT32_MAX would be signed overflow, which is undefined behaviour.
    raise_to(objectID, now < INT32_MAX ? now + 1 : now, log);
    return true;
}

bool PlayerStat::raise_to(int objectID, int value, engine::Log& log) {
    if (!in_range(objectID)) return false;
    std::int32_t& entry = count[static_cast<std::size_t>(objectID)];
    log.debug(" Save Stage ; ============" + std::to_string(entry));
    const bool raised = entry < value;
    // Also repairs a negative entry: -3 raised to 4 becomes 4, and with a value of -5 it becomes
    // 0.
    if (raised || entry < 0) entry = std::max(value, 0);
    return raised;
}

int PlayerStat::RetObjectCount(int objectID) const {
    if (!in_range(objectID)) return 0;
    return std::max(count[static_cast<std::size_t>(objectID)], 0);
}
