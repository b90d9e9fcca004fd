/*
 * Runs the picking game as a small state machine held in the string `s_movement`. start() gathers
 * the list rows and shelf goods, and choose_goods() fills the empty rows. A right tap in click()
 * sets "center"; update() then flies `img` to the middle, enum_pause() rests and sets "to_pos",
 * and the arrival sets "final_scale", which show_tick() clears. Through `rc`, taps are off from
 * the right tap until the tick. With both ticks on, two chained routines fill the cart and leave
 * for the store floor.
 */
#include "game/shelf/shelf_picking_game.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/particle_system.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/common/behaviour_lookup.h"
#include "game/department/department_end.h"
#include "game/department/other_departments.h"
#include "game/shelf/scr_blink.h"
#include "game/shelf/scr_scrollMenu.h"
#include "game/shelf/shelf_search.h"
#include "game/trip/scr_level_ctrl.h"

namespace {

engine::AudioSource* voice_of(engine::Object* o) {
    return o ? o->get_component<engine::AudioSource>() : nullptr;
}

void play(engine::AudioSource* source) {
    if (source) source->play();
}

}  // namespace

void ShelfPickingGame::start() {
    engine::World& w = world();
    place = w.find("Content");
    places = shelf::pictures_under(place.get());
    btn = w.find("btn");
    btns = shelf::pictures_under(btn.get());
    if (engine::Camera* camera = engine::Camera::main(w))
        rc = camera->object().get_component<engine::PhysicsRaycaster2D>();
    if (engine::Object* backdrop = w.find("bg_black"))
        bg_black = backdrop->get_component<engine::SpriteRenderer>();

    // fn_chkComplet() counts enabled tick marks as finished rows, so they have to be off before
    // the first tap.
    for (auto& p : places)
        if (p && p->object().name().find("tick") != std::string::npos) p->set_enabled(false);

    choose_goods();
    fn_addOtherLevels(LevelName);
}

// `j` walks the first six list pictures while `k` counts the rows filled so far; a row that
// already has a sprite is skipped and uses up no `k`. With draws of 4 and 2, `child_mem` goes from
// 0,0,0 to 4,0,0 to 4,2,0, so 0 still counts as taken.
void ShelfPickingGame::choose_goods() {
    if (btns.empty()) return;
    const int count = static_cast<int>(btns.size());
    std::size_t k = 0;
    for (std::size_t j = 0; j < 6 && j < places.size(); ++j) {
        engine::SpriteRenderer* slot = places[j].get();
        if (!slot || slot->sprite) continue;
        if (k >= child_mem.size()) break;
        // Index 0 starts out taken (the list of taken goods begins as zeros), so the first
        // good is never asked for and the two goods always differ.
        const int ch = shelf::pick_free_index(world().random(), count, child_mem);
        if (ch < 0) {
            // A shelf too small to offer another good: the row stays empty rather than the
            // search going round for ever.
            world().log().write("shelf: no free good under \"btn\" for list row " +
                                std::to_string(k));
            break;
        }
        child_mem[k] = ch;
        engine::SpriteRenderer* good = btns[static_cast<std::size_t>(ch)].get();
        slot->sprite = good ? good->sprite : nullptr;
        slot->object().transform.scale = slot->object().transform.scale * 1.1f;
        if (k == 0) {
            if (good) good->object().add_component<scr_blink>();
            k = 1;
        } else {
            ++k;
            start_routine(enum_blink(ch), "enum_blink");
        }
    }
}

engine::Routine ShelfPickingGame::enum_blink(int ch) {
    // By scr_blink's constants the first good's rest and pulse last 5 + 2.4 = 7.4 seconds, so they
    // are over before the next good gets its own scr_blink.
    co_await engine::wait_seconds(7.5f);
    if (ch >= 0 && static_cast<std::size_t>(ch) < btns.size())
        if (engine::SpriteRenderer* good = btns[static_cast<std::size_t>(ch)].get())
            good->object().add_component<scr_blink>();
}

// The leading `::` reaches the free function; without it the name would find this member, which
// takes one argument.
void ShelfPickingGame::fn_addOtherLevels(std::string thisLevel) {
    ::fn_addOtherLevels(world(), places, thisLevel);
}

void ShelfPickingGame::click(engine::Object* tapped) {
    if (!tapped) return;
    engine::World& w = world();
    auto* shown = tapped->get_component<engine::SpriteRenderer>();
    const engine::Sprite* picture = shown ? shown->sprite : nullptr;

    // `match` indexes all of `places`, while `final_pos` counts only the objects named "item" up
    // to the match. In a list of item, tick_0, item, tick_1, the second good gives `match` 2 and
    // `final_pos` 1, the number show_tick() puts after "tick_".
    final_pos = -1;
    int match = -1;
    for (std::size_t k = 0; k < places.size(); ++k) {
        engine::SpriteRenderer* slot = places[k].get();
        if (!slot) continue;
        if (slot->object().name() == "item") ++final_pos;
        if (shown && slot->sprite == picture) {
            match = static_cast<int>(k);
            break;
        }
    }

    if (match < 0) {
        engine::Object* cross = w.find("wrong");
        if (w.random().range(1, 3) == 2) cross = w.find("wrong1");
        if (!cross) return;
        cross->set_position(tapped->position());
        play(voice_of(cross));
        start_routine(enum_wrong(cross), "enum_wrong");
        return;
    }

    // A picked good still matches its row, so its switched-off voice is what tells it apart; a
    // good with no voice at all is turned away too.
    engine::AudioSource* voice = voice_of(tapped);
    if (!voice || !voice->enabled()) {
        game::play_sound_of(w, "alreadyBot");
        return;
    }

    img_no = match;
    if (place)
        if (auto* list = place->get_component<scr_scrollMenu>()) list->btn_scrollDown();
    if (rc) rc->set_enabled(false);
    if (auto* blink = tapped->get_component<scr_blink>()) blink->set_enabled(false);

    img = w.find("img");
    if (img) {
        if (auto* r = img->get_component<engine::SpriteRenderer>()) r->sprite = picture;
        img->set_position(tapped->position());
        img->transform.scale = tapped->transform.scale * 0.5f;
    }
    right_tap_sounds(voice);
    s_movement = "center";
    // Kept by list row, not by order of tapping, so that each picture is later paired with the
    // cart_size() of its own row.
    if (final_pos == 0) {
        spr1 = picture;
        aud1 = voice;
    } else {
        spr2 = picture;
        aud2 = voice;
    }
    record_row_size(final_pos, *tapped);
    s_levelName = LevelName;
    start_picked_mark(*tapped);
}

void ShelfPickingGame::right_tap_sounds(engine::AudioSource* good_voice) {
    play(good_voice);
}

void ShelfPickingGame::record_row_size(int, const engine::Object&) {}

// The one-second wait ends within the 1.5 seconds of rest at the centre, so the good counts as
// picked before taps come back.
engine::Routine ShelfPickingGame::disable_voice_later(engine::Ref<engine::AudioSource> voice) {
    co_await engine::wait_seconds(1);
    if (voice) voice->set_enabled(false);
}

engine::Routine ShelfPickingGame::enum_wrong(engine::Ref<engine::Object> wrong) {
    co_await engine::wait_seconds(1);
    if (wrong) wrong->set_position({-50, 0, 0});
}

void ShelfPickingGame::update() {
    const float dt = world().clock().delta_time();
    if (s_movement == "center") {
        fly_to_centre(dt);
    } else if (s_movement == "to_pos") {
        fly_to_row(dt);
    } else if (s_movement == "final_scale") {
        show_tick();
    }
}

// The picture grows by 300 * 0.01 = 3 a second, so from 0.5 it reaches a centre size of 2.5 in
// about 0.67 seconds, and it goes on growing until the position has arrived too. The backdrop's
// alpha closes only 0.006 * dt of its distance to 90, which from 0 is about 0.54 in the first
// second.
void ShelfPickingGame::fly_to_centre(float dt) {
    if (!img) return;
    engine::Vec2 at = engine::move_towards(img->position().xy(), {0, 0}, c_move_speed * dt);
    img->set_position({at.x, at.y, 0});
    const float grow = c_scale_speed * 0.01f * dt;
    img->transform.scale.x += grow;
    img->transform.scale.y += grow;
    if (bg_black && bg_black->color.a < 90)
        bg_black->color =
            engine::lerp(bg_black->color, engine::Color{0, 0, 0, 90}, c_color_speed * dt);

    auto* r = img->get_component<engine::SpriteRenderer>();
    const float centre = centre_size(r ? r->sprite : nullptr);
    engine::Vec3 p = img->position();
    if (std::fabs(p.x) <= 0.00001f && std::fabs(p.y) <= 0.00001f &&
        img->transform.scale.x >= centre)
        start_routine(enum_pause(), "enum_pause");
}

engine::Routine ShelfPickingGame::enum_pause() {
    if (img)
        if (auto* fx = img->get_component<engine::ParticleSystem>()) fx->play();
    game::play_sound_of(world(), "tick");
    // Cleared before the wait, or update() would go on calling fly_to_centre(), which would start
    // another pause each frame.
    s_movement.clear();
    co_await engine::wait_seconds(centre_rest_seconds);
    s_movement = "to_pos";
}

void ShelfPickingGame::fly_to_row(float dt) {
    if (!img || img_no < 0 || static_cast<std::size_t>(img_no) >= places.size() ||
        !places[static_cast<std::size_t>(img_no)])
        return;
    // Read anew each frame, since click() may have set the list scrolling and the row moves with
    // it.
    engine::Vec3 slot = places[static_cast<std::size_t>(img_no)]->object().position();
    engine::Vec2 at = engine::move_towards(img->position().xy(), slot.xy(), c_move_speed * dt);
    img->set_position({at.x, at.y, 0});
    auto* r = img->get_component<engine::SpriteRenderer>();
    const float shrink = shrink_factor(r ? r->sprite : nullptr) * c_scale_speed * 0.01f * dt;
    img->transform.scale.x -= shrink;
    img->transform.scale.y -= shrink;
    // A thousand times the darkening speed: at 60 frames a second, each frame takes off a tenth of
    // what is left.
    if (bg_black)
        bg_black->color =
            engine::lerp(bg_black->color, engine::Color{0, 0, 0, 0}, c_color_speed * 1000 * dt);
    // The exact comparison of x relies on move_towards() ending on the target itself; the scale
    // needs <= because a step can carry it past 0.
    if (img->position().x == slot.x && img->transform.scale.x <= 0) s_movement = "final_scale";
}

void ShelfPickingGame::show_tick() {
    engine::World& w = world();
    s_movement.clear();
    if (engine::Object* tick = w.find("tick_" + std::to_string(final_pos))) {
        if (auto* mark = tick->get_component<engine::SpriteRenderer>()) mark->set_enabled(true);
        if (auto* fx = tick->get_component_in_children<engine::ParticleSystem>()) fx->play();
        tick_sounds();
        play(voice_of(tick));
    }
    if (img)
        if (auto* r = img->get_component<engine::SpriteRenderer>()) r->sprite = nullptr;
    if (rc) rc->set_enabled(true);
    fn_chkComplet();
}

void ShelfPickingGame::fn_chkComplet() {
    int ticked = 0;
    for (int row = 0; row < 2; ++row)
        if (engine::Object* tick = world().find("tick_" + std::to_string(row)))
            if (auto* mark = tick->get_component<engine::SpriteRenderer>(); mark && mark->enabled())
                ++ticked;
    if (ticked == 2) start_routine(enum_completAud(), "enum_completAud");
}

// Both goods are in the cart before the first wait. The 2 seconds here and the 2 in enum_complet()
// leave 4 for the celebration before the scene is left.
engine::Routine ShelfPickingGame::enum_completAud() {
    engine::World& w = world();
    fn_passToCart(spr1, cart_size(0), aud1 ? aud1->clip : nullptr);
    fn_passToCart(spr2, cart_size(1), aud2 ? aud2->clip : nullptr);
    s_movement.clear();
    department::celebrate(w);
    co_await engine::wait_seconds(2);
    start_routine(enum_complet(), "enum_complet");
}

engine::Routine ShelfPickingGame::enum_complet() {
    co_await engine::wait_seconds(2);
    engine::World& w = world();
    if (img) img->set_active(false);
    if (bg_black) bg_black->set_enabled(false);
    department::leave_for_floor(w, loaderObject.get(), LevelName);
}

// The level name is the copy made by click(), so a right tap has to come first.
void ShelfPickingGame::fn_passToCart(const engine::Sprite* spr, float size,
                                     const engine::AudioClip* aud) {
    scr_level_ctrl::add_goods_to_cart(world(), spr, size, aud, s_levelName);
}
