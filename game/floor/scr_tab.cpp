/*
 * Drives the tablet as a small state machine held in stage: "scale_up" grows it, an empty stage
 * holds it open or at rest, and "scale_down" flies it away. start() fills in the pictures and, on
 * a new trip, sets the first stage, which update() leaves waiting until a cart is active.
 * enum_close() times the pause between growing and shrinking, and the end of shrink() hands the
 * controls back. fn_scaleUp() runs the same cycle again with finish set, which changes the pause,
 * the sound and whether the controls return.
 */
#include "game/floor/scr_tab.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/particle_system.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/floor/floor_walk.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(scr_tab)

float scr_tab::c_scale_speed = 25;
float scr_tab::c_speed = 7;

void scr_tab::describe(engine::ClassBuilder<scr_tab>& c) {
    c.field("stage", &scr_tab::stage);
    c.operation("fn_scaleUp", &scr_tab::fn_scaleUp);
}

namespace {

const engine::Sprite* sprite_of(const engine::SpriteRenderer* r) {
    return r->sprite;
}
const engine::Sprite* sprite_of(const engine::Image* i) {
    return i->sprite;
}

// The first picture place on `root` or its active descendants still without a picture.
template <class T>
T* first_empty(engine::Object& root) {
    // Filling the place returned makes the next call move on to the following one, which is how
    // start() deals the pictures out in order.
    for (T* c : root.get_components_in_children<T>())
        if (!sprite_of(c)) return c;
    return nullptr;
}

}  // namespace

void scr_tab::start() {
    engine::World& w = world();
    anim = object().get_component<engine::Animator>();
    if (engine::Animator* a = anim.get()) finish_id_ = a->parameter_id("finish");
    // An empty cart name marks a new trip. On a return stage stays empty, so the tablet remains as
    // it is until fn_scaleUp().
    const bool new_trip = w.settings().get_string("cart_name").empty();
    if (new_trip) stage = "scale_up";

    Player_Trolly = w.find_any(floor_walk::trolley_name);
    Player_HandBasket_0 = w.find_any(floor_walk::basket_name);
    Button_R = w.find_any("Button_R");
    Button_L = w.find_any("Button_L");
    tab_bg = w.find_any("tab_bg");

    engine::ScrollView* view = w.find_component<engine::ScrollView>();
    if (scr_level_ctrl* trip = scr_level_ctrl::find(w)) {
        lvl_detail = &trip->lvl_details;
        for (const lvlDetails& record : trip->lvl_details) {
            if (!record.active) continue;
            if (auto* place = first_empty<engine::SpriteRenderer>(object()))
                place->sprite = record.img;
            if (view)
                if (auto* picture = first_empty<engine::Image>(view->object()))
                    picture->sprite = record.img;
        }
    }
    // Entries that got no picture are hidden through their button: with six places and four listed
    // departments, the last two go. They are gathered first and switched off afterwards, so the
    // hierarchy doesn't change while it is being searched.
    if (view) {
        std::vector<engine::Object*> unused;
        for (engine::Image* picture : view->object().get_components_in_children<engine::Image>())
            if (!picture->sprite)
                if (auto* button = picture->object().get_component_in_parent<engine::Button>())
                    unused.push_back(&button->object());
        for (engine::Object* o : unused) o->set_active(false);
        if (new_trip) {
            // Set on a new trip only. shrink() uses it to bring the hidden list back, and on a
            // return there is nothing to bring back.
            menu_list = view;
            view->object().set_active(false);
        }
    }
}

bool scr_tab::a_cart_is_active() const {
    const engine::Object* trolley = Player_Trolly.get();
    const engine::Object* basket = Player_HandBasket_0.get();
    return (trolley && trolley->active_in_hierarchy()) || (basket && basket->active_in_hierarchy());
}

void scr_tab::update() {
    engine::World& w = world();
    const float dt = w.clock().delta_time();
    // At the end of the trip the view follows the cart, so the tablet and its backdrop are centred
    // on the camera again every frame, before any growing or shrinking.
    if (finish) {
        if (engine::Camera* cam = engine::Camera::main(w)) {
            const engine::Vec3 c = cam->object().position();
            object().set_position({c.x, c.y, 0});
            if (engine::Object* bg = tab_bg.get()) bg->set_position({c.x, c.y, 0});
        }
    }
    if (!a_cart_is_active()) return;
    if (stage == "scale_up") {
        if (engine::Object* bg = tab_bg.get())
            if (auto* r = bg->get_component<engine::SpriteRenderer>()) r->set_enabled(true);
        floor_walk::set_drag_enabled(w, false);
        if (object().transform.scale.x < open_scale)
            grow(dt);
        else
            start_routine(enum_close(), "enum_close");
    } else if (stage == "scale_down") {
        shrink(dt);
    }
}

void scr_tab::grow(float dt) {
    // One long frame (the first pictures being drawn, a slow device) must not blow the
    // tablet up past its open size.
    const float step = c_scale_speed * 0.01f * 10 * dt;
    // The speed works out at 25 * 0.01 * 10 = 2.5 per second. A frame of 0.02 s adds 0.05, so the
    // tablet goes from 0 to 0.3 in about six frames.
    engine::Vec3& s = object().transform.scale;
    s.x = std::min(s.x + step, open_scale);
    s.y = std::min(s.y + step, open_scale);
    if (!finish)
        if (auto* voice = object().get_component<engine::AudioSource>()) voice->play();
}

// Runs once a frame. While the scale is above 0 it moves and shrinks the tablet and returns; the
// first call that finds it at 0 or below does the closing work below, once, because stage is
// cleared there.
void scr_tab::shrink(float dt) {
    engine::World& w = world();
    engine::Transform& t = object().transform;
    if (t.scale.x > 0) {
        para = std::fmod(para + dt, 3.0f);
        const float step = c_scale_speed * 0.1f * dt;
        t.scale.x -= step;
        t.scale.y -= step;
        // A short hop up and to the left while it shrinks.
        const float arc = para * c_speed / 3;
        // Shrinking from 0.3 at 2.5 per second takes about 0.12 s, so on a first flight arc only
        // gets to about 0.28, well short of the 1 at which the hop would come down again.
        const float f = engine::clamp01(arc);
        const engine::Vec3 from = object().position();
        const engine::Vec3 to{-1, 0, 0};
        engine::Vec3 p = from + (to - from) * f;
        p.y += 4 * arc * (1 - arc);
        object().set_position(p);
        return;
    }
    stage.clear();
    // The last step can overshoot below 0; exact zero keeps the tablet from showing mirrored and
    // makes showing() false.
    t.scale = {0, 0, 1};
    // With the trip done the cart belongs to the billing walk, so the arrows and the drag stay
    // off.
    const bool done = anim && anim->get_bool(finish_id_);
    floor_walk::set_arrows_active(w, !done);
    // At the aisle's left end the left arrow would do nothing when pressed: it shows once
    // the cart has somewhere to go back to, as after any walk.
    if (engine::Object* cart = floor_walk::active_cart(w); cart && !done && cart->position().x <= 0)
        if (engine::Object* left = Button_L.get()) left->set_active(false);
    floor_walk::set_drag_enabled(w, !done);
    if (engine::ScrollView* view = menu_list.get()) view->object().set_active(true);
    if (engine::ScrollView* view = w.find_component<engine::ScrollView>()) {
        if (auto* sparkle = view->object().get_component<engine::ParticleSystem>()) sparkle->play();
        if (auto* sound = view->object().get_component<engine::AudioSource>()) sound->play();
    }
    // The backdrop is gone for good after the first close; the checks on tab_bg let a later
    // opening do without it.
    if (engine::Object* bg = tab_bg.get()) w.destroy_at_once(*bg);
}

engine::Routine scr_tab::enum_close() {
    // Emptied before the wait so that update() doesn't start another closing routine on each frame
    // the tablet stands open.
    stage.clear();
    if (engine::Animator* a = anim.get(); a && !a->enabled()) a->set_enabled(true);
    co_await engine::wait_seconds(finish ? open_seconds_done : open_seconds);
    stage = "scale_down";
}

// Judged by scale and not by stage, because stage is also empty while the tablet stands open.
bool scr_tab::showing() const {
    return object().transform.scale.x > 0;
}

void scr_tab::fn_scaleUp() {
    stage = "scale_up";
    finish = true;
    // shrink() reads this flag back from the animator to tell the final closing from the first.
    if (engine::Animator* a = anim.get()) a->set_bool("finish", true);
}
