#include "game/rewards/PlayerStat.h"

#include <cstdint>
#include <string>

bool PlayerStat::IncremeantObjectCount(int objectID, engine::Log& log) {
    if (!in_range(objectID)) return false;
    std::int32_t& entry = count[static_cast<std::size_t>(objectID)];
    log.debug(" Save Stage ; ============" + std::to_string(entry));
    // A count read from a file can sit at the top of the range; it stays there rather than
    // wrapping round to a negative number.
    if (entry < INT32_MAX) ++entry;
    return true;
}

int PlayerStat::RetObjectCount(int objectID) const {
    return in_range(objectID) ? count[static_cast<std::size_t>(objectID)] : 0;
}
