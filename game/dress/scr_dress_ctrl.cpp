/*
 * Runs the dress-up game from choosing a garment to leaving for the floor. start() gathers the
 * list and rack pictures, and click() compares a tapped garment with the list. A right answer sets
 * s_movement, which update() reads each frame to fly the picture to the figure and then put it on.
 * From there a chain of routines takes over: enum_right, fn_chkComplet, enum_completAud and
 * enum_complet, each starting the next. answered_ and completing_ keep the answer and the ending
 * from happening twice.
 */
#include "game/dress/scr_dress_ctrl.h"

#include "engine/audio/particle_system.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics_raycaster_2d.h"
#include "engine/render/camera.h"
#include "game/common/behaviour_lookup.h"
#include "game/department/department_end.h"
#include "game/department/other_departments.h"
#include "game/shelf/scr_blink.h"
#include "game/shelf/shelf_search.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(scr_dress_ctrl)

void scr_dress_ctrl::describe(engine::ClassBuilder<scr_dress_ctrl>& c) {
    c.field("loader", &scr_dress_ctrl::loader);
    c.field("dragSound", &scr_dress_ctrl::dragSound);
    c.field("s_movement", &scr_dress_ctrl::s_movement);
    c.field("s_btn_name", &scr_dress_ctrl::s_btn_name);
    c.field("final_pos", &scr_dress_ctrl::final_pos);
    c.field("LevelName", &scr_dress_ctrl::LevelName);
    c.operation("click", &scr_dress_ctrl::click);
    c.operation("fn_chkComplet", &scr_dress_ctrl::fn_chkComplet);
    c.operation("fn_addOtherLevels", &scr_dress_ctrl::fn_addOtherLevels);
}

namespace {

// Takes null, so the result of a failed find can be passed straight in.
engine::AudioSource* voice_of(engine::Object* o) {
    return o ? o->get_component<engine::AudioSource>() : nullptr;
}

void play_effect(engine::Object* o) {
    if (o)
        if (auto* fx = o->get_component_in_children<engine::ParticleSystem>()) fx->play();
}

}  // namespace

// Matches part of the name, and the first hit wins: a name with both "dress" and "cap" gives -1.5.
// A name with none of the three gives 0, the figure's middle.
float scr_dress_ctrl::height_on_figure(std::string_view name) {
    if (name.find("dress") != std::string_view::npos) return -1.5f;
    if (name.find("cap") != std::string_view::npos) return 2.5f;
    if (name.find("shu") != std::string_view::npos) return -3;
    return 0;
}

void scr_dress_ctrl::start() {
    engine::World& w = world();
    player = w.find("player");
    anim = player ? player->get_component<engine::Animator>() : nullptr;
    place = w.find("Content");
    places = shelf::pictures_under(place.get());
    btn = w.find("btn");
    btns = shelf::pictures_under(btn.get());
    // The ticks stay in `places` with their renderers off. put_on() later enables the one on
    // "tick_0", and fn_chkComplet() takes that as proof that the garment is on.
    for (auto& p : places)
        if (p && p->object().name().find("tick") != std::string::npos) p->set_enabled(false);
    // The garment must get its slot first, because fn_addOtherLevels fills the empty pictures it
    // finds and hides the rows left over.
    choose_garment();
    fn_addOtherLevels(LevelName);
}

void scr_dress_ctrl::choose_garment() {
    const int count = static_cast<int>(btns.size());
    std::size_t k = 0;
    // Only the first three pictures can hold the asked garment, and child_mem's size caps the
    // number of picks: with its single starting entry, one garment is chosen.
    for (std::size_t j = 0; j < 3 && j < places.size(); ++j) {
        engine::SpriteRenderer* slot = places[j].get();
        if (!slot || slot->sprite) continue;
        if (k >= child_mem.size()) break;
        // child_mem starts as {0}: the rack's first garment is never asked for.
        const int ch = shelf::pick_free_index(world().random(), count, child_mem);
        if (ch < 0) {
            world().log().write("dress: no free garment under \"btn\" for the list");
            break;
        }
        // The pick takes the place of the starting entry, so child_mem ends up holding the rack
        // index of the asked garment.
        child_mem[k] = ch;
        engine::SpriteRenderer* garment = btns[static_cast<std::size_t>(ch)].get();
        slot->sprite = garment ? garment->sprite : nullptr;
        slot->object().transform.scale = slot->object().transform.scale * 1.1f;
        // The blink is put on the asked garment only; click() switches it off when that garment is
        // tapped.
        if (garment) garment->object().add_component<scr_blink>();
        ++k;
    }
}

void scr_dress_ctrl::fn_addOtherLevels(std::string thisLevel) {
    ::fn_addOtherLevels(world(), places, thisLevel);
}

void scr_dress_ctrl::click(engine::Object* garment) {
    // answered_ is set only by a right answer, so after a wrong one the child can try again.
    if (!garment || answered_) return;
    engine::World& w = world();
    auto* shown = garment->get_component<engine::SpriteRenderer>();
    const engine::Sprite* picture = shown ? shown->sprite : nullptr;

    // Garments are compared by sprite pointer, not by name. choose_garment() copied the rack
    // garment's pointer into the list, so the asked garment matches its slot.
    int match = -1;
    // A garment without a picture matches nothing, not the list's empty slots.
    for (std::size_t k = 0; picture && k < places.size(); ++k)
        if (places[k] && places[k]->sprite == picture) {
            match = static_cast<int>(k);
            break;
        }

    if (match < 0) {
        engine::Object* cross = w.find("wrong");
        if (cross) {
            if (auto* voice = voice_of(cross)) voice->play();
            cross->set_position(garment->position());
        }
        if (anim) anim->set_bool("wrong", true);
        start_routine(enum_wrong(), "enum_wrong");
        return;
    }

    answered_ = true;
    final_pos = match;
    if (dragSound) dragSound->play();
    // answered_ already ends taps in this class; the camera's raycaster and the garment's collider
    // are switched off as well.
    if (engine::Camera* camera = engine::Camera::main(w))
        if (auto* rc = camera->object().get_component<engine::PhysicsRaycaster2D>())
            rc->set_enabled(false);
    if (auto* box = garment->get_component<engine::BoxCollider2D>()) box->set_enabled(false);
    s_btn_name = garment->name();
    img = w.find("img");
    if (auto* hint = voice_of(w.find("aud_blink"))) hint->stop();
    // The separate object "img" does the flying. It takes over the garment's picture, position and
    // scale, while the garment itself stays on the rack.
    if (img) {
        if (auto* r = img->get_component<engine::SpriteRenderer>()) r->sprite = picture;
        img->set_position(garment->position());
        img->transform.scale = garment->transform.scale;
    }
    if (auto* blink = garment->get_component<scr_blink>()) blink->set_enabled(false);
    engine::AudioSource* voice = voice_of(garment);
    if (voice) voice->play();
    // Kept until fn_chkComplet() hands it to the cart as the good's sound; null if the garment has
    // no audio source.
    aud_pack = voice ? voice->clip : nullptr;
    // From here update() drives the game: "to_pos" moves the picture, "final_scale" calls
    // put_on(), and an empty string does nothing.
    s_movement = "to_pos";
}

engine::Routine scr_dress_ctrl::enum_wrong() {
    co_await engine::wait_seconds(1);
    // The cross is put away by moving it, not by switching it off, and click() moves it back to
    // the next wrong garment.
    if (engine::Object* cross = world().find("wrong")) cross->set_position({-50, 0, 0});
    if (anim) anim->set_bool("wrong", false);
}

void scr_dress_ctrl::update() {
    if (s_movement == "to_pos") {
        fly_to_figure(world().clock().delta_time());
    } else if (s_movement == "final_scale") {
        put_on();
    }
}

void scr_dress_ctrl::fly_to_figure(float dt) {
    if (!img || !player) return;
    engine::Vec2 target = player->position().xy();
    // Worked out from the figure's present position each frame, so the target follows a moving
    // figure. For a cap and a figure at y 1, it lies at 1 + 2.5 = 3.5.
    target.y += height_on_figure(s_btn_name);
    // The step grows with the frame time, which keeps the speed even: 12 units a second makes 0.6
    // units in a frame of 0.05 seconds.
    engine::Vec2 at = engine::move_towards(img->position().xy(), target, c_move_speed * dt);
    img->set_position({at.x, at.y, 0});
    if (at.x == target.x) s_movement = "final_scale";
}

void scr_dress_ctrl::put_on() {
    engine::World& w = world();
    play_effect(player.get());
    if (engine::Object* tick = w.find("tick_0")) {
        if (auto* mark = tick->get_component<engine::SpriteRenderer>()) mark->set_enabled(true);
        if (auto* voice = voice_of(tick)) voice->play();
    }
    if (img)
        if (auto* r = img->get_component<engine::SpriteRenderer>()) r->sprite = nullptr;
    // Without this, update() would call put_on() again in the next frame.
    s_movement.clear();
    // The garment's object name is also the name of the animator flag, so the two must agree.
    // enum_right() clears the flag about a second later.
    if (anim) anim->set_bool(s_btn_name, true);
    start_routine(enum_right(), "enum_right");
}

engine::Routine scr_dress_ctrl::enum_right() {
    co_await engine::wait_seconds(1);
    fn_chkComplet();
    if (anim) anim->set_bool(s_btn_name, false);
}

void scr_dress_ctrl::fn_chkComplet() {
    engine::Object* tick = world().find("tick_0");
    auto* mark = tick ? tick->get_component<engine::SpriteRenderer>() : nullptr;
    // Scenes can call this operation too, so it checks the tick itself and lets the ending start
    // only once.
    if (!mark || !mark->enabled() || completing_) return;
    completing_ = true;
    engine::Object* pack = world().find("pack");
    auto* picture = pack ? pack->get_component<engine::SpriteRenderer>() : nullptr;
    bool added = false;
    if (!picture || !picture->sprite)
        world().log().write("dress: no package picture on \"pack\"; nothing goes into the cart");
    else
        added = fn_passToCart(picture->sprite, pack_size, aud_pack);
    // Started whether or not the good was added; the flag only decides about the party.
    start_routine(enum_completAud(added), "enum_completAud");
}

bool scr_dress_ctrl::fn_passToCart(const engine::Sprite* spr, float size,
                                   const engine::AudioClip* aud) {
    return scr_level_ctrl::add_goods_to_cart(world(), spr, size, aud, LevelName);
}

engine::Routine scr_dress_ctrl::enum_completAud(bool good_added) {
    co_await engine::wait_seconds(1);
    // No party for a good that never reached the cart: the child still goes back to the
    // floor, where the department's door stays open.
    if (good_added) {
        game::play_sound_of(world(), "aud_party");
        play_effect(world().find("party"));
        game::play_sound_of(world(), "aud_yippie");
    }
    start_routine(enum_complet(good_added), "enum_complet");
}

engine::Routine scr_dress_ctrl::enum_complet(bool good_added) {
    // Together with the one-second waits in enum_right() and enum_completAud(), the loader shows
    // about 1 + 1 + 4.2 = 6.2 seconds after the garment is put on.
    co_await engine::wait_seconds(4.2f);
    if (good_added)
        if (auto* yippie = voice_of(world().find("aud_yippie"))) yippie->stop();
    department::leave_for_floor(world(), loader.get(), LevelName);
}
