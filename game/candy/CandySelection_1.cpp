/*
 * Draws one of four candy sets in awake, lays it out and gathers the list's picture places; start
 * then fills those places.
 */
#include "game/candy/CandySelection_1.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/department/other_departments.h"

ENGINE_REGISTER(CandySelection_1)

void CandySelection_1::describe(engine::ClassBuilder<CandySelection_1>& c) {
    c.field("Candys_1", &CandySelection_1::Candys_1);
    c.field("Candys_2", &CandySelection_1::Candys_2);
    c.field("Candys_3", &CandySelection_1::Candys_3);
    c.field("Candys_4", &CandySelection_1::Candys_4);
    c.field("LevelName", &CandySelection_1::LevelName);
}

void CandySelection_1::awake() {
    // The draw is 0 to 3, matching the indexes of sets: a 2 lays out Candys_3.
    drawn_ = world().random().range(0, 4);
    const game::ObjectSet* sets[] = {&Candys_1, &Candys_2, &Candys_3, &Candys_4};
    game::prepare_set(world(), *sets[drawn_], "candy: CandySelection_1");

    // Done in awake because start passes places on.
    find_list_pictures(world(), place, places);
}

void CandySelection_1::start() {
    // After the whole scene has woken, so the list's rows are all there to fill.
    fn_addOtherLevels(world(), places, LevelName);
}
