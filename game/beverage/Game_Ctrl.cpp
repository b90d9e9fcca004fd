/*
 * Draws one number in awake, keeps it for drawn_pair and hands the two drink sets of that pair to
 * prepare_set.
 */
#include "game/beverage/Game_Ctrl.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(Game_Ctrl)

void Game_Ctrl::describe(engine::ClassBuilder<Game_Ctrl>& c) {
    c.field("Bevco_1", &Game_Ctrl::Bevco_1);
    c.field("Bevco_2", &Game_Ctrl::Bevco_2);
    c.field("Bevco_3", &Game_Ctrl::Bevco_3);
    c.field("Bevco_4", &Game_Ctrl::Bevco_4);
    c.field("Bevco_5", &Game_Ctrl::Bevco_5);
    c.field("Bevco_6", &Game_Ctrl::Bevco_6);
    c.field("Bevco_7", &Game_Ctrl::Bevco_7);
    c.field("Bevco_8", &Game_Ctrl::Bevco_8);
    c.field("Bevco_9", &Game_Ctrl::Bevco_9);
    c.field("Bevco_10", &Game_Ctrl::Bevco_10);
    c.field("Bevco_11", &Game_Ctrl::Bevco_11);
    c.field("Bevco_12", &Game_Ctrl::Bevco_12);
}

void Game_Ctrl::awake() {
    // The upper bound is left out, so the draw is 0 to 3 and fits the four rows of the table;
    // drawn_ is -1 until then.
    drawn_ = world().random().range(0, 4);
    // Pairs from the two ends of the machine inward; sets 9 to 12 are never drawn.
    const game::ObjectSet* pairs[4][2] = {
        {&Bevco_1, &Bevco_8}, {&Bevco_2, &Bevco_7}, {&Bevco_3, &Bevco_6}, {&Bevco_4, &Bevco_5}};
    // A draw of 1 lays out Bevco_2 and Bevco_7.
    for (const game::ObjectSet* set : pairs[drawn_])
        game::prepare_set(world(), *set, "beverage: Game_Ctrl");
}
