#include "game/trip/scr_clearPreaf.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/rewards/gift_record.h"

ENGINE_REGISTER(scr_clearPreaf)

void scr_clearPreaf::describe(engine::ClassBuilder<scr_clearPreaf>& c) {
    c.field("keepGift", &scr_clearPreaf::keepGift);
}

void scr_clearPreaf::awake() {
    reset_trip(world(), keepGift);
}

void scr_clearPreaf::reset_trip(engine::World& world, bool keep_gift) {
    engine::Settings& settings = world.settings();
    settings.together([&] {
        for (const char* key : {"cart_name", "player_x", "player_scale"}) settings.delete_key(key);
    });
    // A gift the chart has not shown yet is counted before it is forgotten: every toy won
    // stays won, even when the game was closed between the wheel and the chart.
    if (!keep_gift) rewards::settle_gift(world);
    if (engine::Object* trip = world.find_any("level_ctrl")) world.destroy(*trip);
}
