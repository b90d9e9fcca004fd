#include "game/shelf/scr_game_ctrl.h"

#include "engine/core/world.h"
#include "game/shelf/shelf_picking_game_describe.h"

ENGINE_REGISTER(scr_game_ctrl)

void scr_game_ctrl::describe(engine::ClassBuilder<scr_game_ctrl>& c) {
    shelf_detail::describe_shared(c);
    c.field("draggingSound", &scr_game_ctrl::draggingSound);
}

namespace {
// The doll and the rocket are tall pictures: they stop growing sooner so that they still
// fit the screen, and shrink more slowly on the way to their row.
bool is_tall_toy(const engine::Sprite* picture) {
    return picture && (picture->name == "Toys Sprite_18" || picture->name == "Toys Sprite_19");
}
}  // namespace

void scr_game_ctrl::awake() {
    if (engine::Object* o = world().find("StarFX_SFX"))
        _starFxSfx = o->get_component<engine::AudioSource>();
}

float scr_game_ctrl::centre_size(const engine::Sprite* picture) const {
    return is_tall_toy(picture) ? 1.5f : 2.5f;
}

float scr_game_ctrl::shrink_factor(const engine::Sprite* picture) const {
    return is_tall_toy(picture) ? 0.9f : 1.1f;
}

void scr_game_ctrl::right_tap_sounds(engine::AudioSource* good_voice) {
    ShelfPickingGame::right_tap_sounds(good_voice);
    if (draggingSound) draggingSound->play();
}

void scr_game_ctrl::start_picked_mark(engine::Object& good) {
    start_routine(enum_disableAud(good.get_component<engine::AudioSource>()), "enum_disableAud");
}

engine::Routine scr_game_ctrl::enum_disableAud(engine::Ref<engine::AudioSource> audObj) {
    return disable_voice_later(audObj);
}

void scr_game_ctrl::tick_sounds() {
    if (_starFxSfx) _starFxSfx->play();
}
