/*
 * Counts the seconds without a touch and, once the limit is reached, puts the arrow at a listed
 * kind's stand and says its name. update() keeps the count and calls point() once per wait; the
 * list is read at that moment, so the hint follows what has been taken.
 */
#include "game/market/StandPointer.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/market/SpawnVegList.h"

ENGINE_REGISTER(StandPointer)

void StandPointer::describe(engine::ClassBuilder<StandPointer>& c) {
    c.field("idleSeconds", &StandPointer::idleSeconds);
    c.field("pointer", &StandPointer::pointer);
    c.field("offset", &StandPointer::offset);
    c.field("stands", &StandPointer::stands);
    c.field("names", &StandPointer::names);
    c.field("voice", &StandPointer::voice);
}

void StandPointer::start() {
    idle_ = 0;
    if (pointer) pointer->set_active(false);
}

void StandPointer::update() {
    if (world().input().touch_count() > 0) {
        idle_ = 0;
        if (pointer && pointer->active_self()) pointer->set_active(false);
        return;
    }
    // Only the frame that crosses the limit points: with a limit of 7, going from 6.99 to 7.01
    // does, and later frames find the wait already over.
    const bool was_waiting = idle_ < idleSeconds;
    idle_ += world().clock().delta_time();
    if (was_waiting && idle_ >= idleSeconds) point();
}

void StandPointer::point() {
    // The list's kinds read "collected" once both are in the basket: nothing left to show.
    for (int kind : {SpawnVegList::item1, SpawnVegList::item2}) {
        // A collected kind reads 90, beyond the eight stands, so the loop passes on to the other
        // kind.
        if (kind < 1 || kind > static_cast<int>(stands.size())) continue;
        engine::Object* stand = stands[static_cast<std::size_t>(kind - 1)].get();
        if (!stand || !pointer) return;
        const engine::Vec3 at = stand->position();
        pointer->set_position({at.x + offset.x, at.y + offset.y, at.z});
        pointer->set_active(true);
        const auto name = static_cast<std::size_t>(kind - 1);
        if (voice && name < names.size() && names[name]) {
            voice->clip = names[name];
            voice->play();
        }
        return;
    }
}
