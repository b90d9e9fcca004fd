/*
 * Adapts the shared picking game to this department: the scale a good has on its shelf is recorded
 * per row, cart_size gives it back, and fn_passToCart enlarges the size it receives.
 */
#include "game/shelf/scr_dpCtrl.h"

#include "engine/core/world.h"
#include "game/shelf/shelf_picking_game_describe.h"

ENGINE_REGISTER(scr_dpCtrl)

void scr_dpCtrl::describe(engine::ClassBuilder<scr_dpCtrl>& c) {
    shelf_detail::describe_shared(c);
    c.field("sprSize1", &scr_dpCtrl::sprSize1);
    c.field("sprSize2", &scr_dpCtrl::sprSize2);
}

void scr_dpCtrl::fn_passToCart(const engine::Sprite* spr, float size,
                               const engine::AudioClip* aud) {
    // A size of 0.5 goes on as 0.65.
    ShelfPickingGame::fn_passToCart(spr, size * cart_scale, aud);
}

void scr_dpCtrl::record_row_size(int row, const engine::Object& good) {
    (row == 0 ? sprSize1 : sprSize2) = good.transform.scale.x;
}

void scr_dpCtrl::start_picked_mark(engine::Object& good) {
    start_routine(enum_disableAudio(&good), "enum_disableAudio");
}

engine::Routine scr_dpCtrl::enum_disableAudio(engine::Ref<engine::Object> btnobj) {
    engine::AudioSource* voice = btnobj ? btnobj->get_component<engine::AudioSource>() : nullptr;
    return disable_voice_later(voice);
}
