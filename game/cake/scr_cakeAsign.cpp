/*
 * Copies the picture of the trip's cake record into this object's image, once at start.
 */
#include "game/cake/scr_cakeAsign.h"

#include "engine/core/describe.h"
#include "engine/ui/image.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(scr_cakeAsign)

void scr_cakeAsign::describe(engine::ClassBuilder<scr_cakeAsign>&) {}

void scr_cakeAsign::start() {
    scr_level_ctrl* trip = scr_level_ctrl::find(world());
    auto* image = object().get_component<engine::Image>();
    if (!trip || !image) return;
    // The loop does not stop at a match, so the last cake record wins.
    for (const lvlDetails& record : trip->lvl_details)
        if (scr_level_ctrl::level_name_of(record) == "cake") image->sprite = record.img;
}
