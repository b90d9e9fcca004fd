/*
 * In awake, draws one of the four layout groups at random and has the shared helper arrange it.
 * The draw is used directly as an array index, so it must stay within 0 to 3.
 */
#include "game/makeup/GameCtrlCos.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(GameCtrlCos)

void GameCtrlCos::describe(engine::ClassBuilder<GameCtrlCos>& c) {
    c.field("Bevco_1", &GameCtrlCos::Bevco_1);
    c.field("Bevco_2", &GameCtrlCos::Bevco_2);
    c.field("Bevco_3", &GameCtrlCos::Bevco_3);
    c.field("Bevco_4", &GameCtrlCos::Bevco_4);
}

void GameCtrlCos::awake() {
    const game::LayoutGroup* layouts[4] = {&Bevco_1, &Bevco_2, &Bevco_3, &Bevco_4};
    game::arrange_layout_group(world(), *layouts[world().random().range(0, 4)]);
}
