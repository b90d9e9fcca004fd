/*
 * Slides a basket up or down between two marks. GoUpOrDown() sets one direction flag and clears
 * the other, and update() keeps calling step_towards() until the mark is reached and the flag
 * drops. The pace is copied from SpeedControl once in start(), so later changes there are not
 * picked up.
 */
#include "game/market/BasketMoving.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(BasketMoving)

void BasketMoving::describe(engine::ClassBuilder<BasketMoving>& c) {
    c.field("sp", &BasketMoving::sp);
    c.field("bottomPos", &BasketMoving::bottomPos);
    c.field("topPos", &BasketMoving::topPos);
    c.operation("GoUpOrDown", &BasketMoving::GoUpOrDown);
}

void BasketMoving::start() {
    if (SpeedControl* s = sp.get()) {
        Speed = s->Speed;
        Multiplier = s->Multiplier;
    } else {
        market::report(*this, "BasketMoving", "sp is not set; the basket stays");
    }
}

// 1 rises and 0 sinks; any other number leaves the current movement as it is.
void BasketMoving::GoUpOrDown(int i) {
    if (i == 1) {
        toTop = true;
        toBottom = false;
    } else if (i == 0) {
        toBottom = true;
        toTop = false;
    }
}

void BasketMoving::update() {
    if (toTop) step_towards(topPos.get(), true);
    if (toBottom) step_towards(bottomPos.get(), false);
}

void BasketMoving::step_towards(engine::Object* mark, bool up) {
    bool& moving = up ? toTop : toBottom;
    if (!mark) {
        moving = false;
        return;
    }
    const float goal = mark->position().y;
    const float y = object().position().y;
    if (up ? y < goal : y > goal) {
        // With Multiplier 10, Speed 5 and a frame of 0.02 s the step is 10 * 0.1 * 0.02 * 5 = 0.1.
        // Without sp both factors are 0, and so is the step.
        const float step = Multiplier * 0.1f * world().clock().delta_time() * Speed;
        object().transform.position.y += up ? step : -step;
        return;
    }
    // The last step may overshoot, so the basket is put at the mark's exact height before the flag
    // drops.
    const engine::Vec3 at = object().position();
    object().set_position({at.x, goal, 0});
    moving = false;
}
