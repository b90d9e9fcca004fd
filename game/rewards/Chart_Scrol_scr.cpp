/*
 * Glides an object to a requested height at constant speed: btn_Toy() stores the target and each
 * update() takes one step towards it.
 */
#include "game/rewards/Chart_Scrol_scr.h"

#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

ENGINE_REGISTER(Chart_Scrol_scr)

void Chart_Scrol_scr::describe(engine::ClassBuilder<Chart_Scrol_scr>& c) {
    c.field("y_pos", &Chart_Scrol_scr::y_pos);
    c.operation("btn_Toy", &Chart_Scrol_scr::btn_Toy);
}

void Chart_Scrol_scr::start() {
    world().log().debug("But_YYY_Position");
}

void Chart_Scrol_scr::update() {
    engine::Vec3& at = object().transform.position;
    const float step = c_speed * world().clock().delta_time();
    const float gap = y_pos - at.y;
    // A gap no larger than one step lands exactly on y_pos, which prevents jitter around it. At 60
    // frames a second a step is 25 units.
    at.y = std::fabs(gap) <= step ? y_pos : at.y + std::copysign(step, gap);
    at.z = 0;
}

void Chart_Scrol_scr::btn_Toy(float ScrollY) {
    y_pos = ScrollY;
}
