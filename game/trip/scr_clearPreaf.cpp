/*
 * Does its whole work in awake: deletes the stored trip keys, then destroys the trip controller,
 * which would otherwise live on through scene loads.
 */
#include "game/trip/scr_clearPreaf.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(scr_clearPreaf)

void scr_clearPreaf::describe(engine::ClassBuilder<scr_clearPreaf>& c) {
    c.field("keepGift", &scr_clearPreaf::keepGift);
}

void scr_clearPreaf::awake() {
    engine::Settings& settings = world().settings();
    for (const char* key : {"cart_name", "player_x", "player_scale"}) settings.delete_key(key);
    // Both gift keys stay or go together.
    if (!keepGift)
        for (const char* key : {"gift", "gift_counted"}) settings.delete_key(key);
    if (engine::Object* trip = world().find_any("level_ctrl")) world().destroy(*trip);
}
