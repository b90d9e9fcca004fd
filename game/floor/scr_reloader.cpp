#include "game/floor/scr_reloader.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/storage/float_text.h"
#include "engine/ui/image.h"
#include "game/common/behaviour_lookup.h"
#include "game/floor/Door_Sound.h"
#include "game/floor/floor_walk.h"
#include "game/trip/scr_level_ctrl.h"

ENGINE_REGISTER(scr_reloader)

void scr_reloader::describe(engine::ClassBuilder<scr_reloader>& c) {
    c.operation("fn_reload", &scr_reloader::fn_reload);
}

void scr_reloader::start() {
    fn_reload();
}

engine::Button* scr_reloader::fn_findbtn(std::string_view btn_name) const {
    for (engine::Button* b : world().find_components<engine::Button>())
        if (b->object().name() == btn_name) return b;
    return nullptr;
}

engine::Object* scr_reloader::fn_findObj(std::string_view obj_name) const {
    return world().find_any(obj_name);
}

void scr_reloader::fn_reload() {
    engine::World& w = world();
    engine::Settings& settings = w.settings();
    if (settings.get_string("cart_name").empty()) {
        game::set_behaviour_enabled(fn_findObj("tab"), "scr_tab", true);
        return;
    }
    for (std::string_view name : {"Cart_1", "Cart_2"})
        if (engine::Button* b = fn_findbtn(name))
            if (auto* image = b->object().get_component<engine::Image>()) image->set_enabled(false);
    if (engine::Object* figure = fn_findObj("Front_Player")) figure->set_active(false);
    for (std::string_view name : {"DoorA", "DoorB"})
        if (engine::Object* door = fn_findObj(name)) {
            if (auto* a = door->get_component<engine::Animator>()) a->set_enabled(false);
            if (auto* s = door->get_component<Door_Sound>()) s->set_enabled(false);
        }
    for (std::string_view name : {"Button_R", "Button_L"})
        if (engine::Object* arrow = fn_findObj(name)) arrow->set_active(true);

    // A name that is not one of the two carts (a stale or damaged key) would lose the cart:
    // the trolley stands in, and the key is put right for whoever reads it next.
    std::string name = settings.get_string("cart_name");
    if (name != floor_walk::trolley_name && name != floor_walk::basket_name) {
        w.log().write("floor: stored cart \"" + name + "\" is not a cart; the trolley is used");
        name = std::string(floor_walk::trolley_name);
        settings.set_string("cart_name", name);
    }
    player = fn_findObj(name);
    if (engine::Object* cart = player.get()) {
        cart->set_active(true);
        // The app may have been closed between the door tap and the arrival: without a usable
        // place the cart starts at the entrance stop, facing into the aisle.
        std::optional<float> x = engine::text_to_float(settings.get_string("player_x"));
        std::optional<float> facing = engine::text_to_float(settings.get_string("player_scale"));
        float place = x && std::isfinite(*x) ? std::clamp(*x, lowest_x, highest_x) : fallback_x;
        float scale = facing && *facing < 0 ? -1.0f : 1.0f;
        const engine::Vec3 at = cart->position();
        cart->set_position({place, at.y, 0});
        cart->transform.scale = {scale, cart->transform.scale.y, 1};
    }
    game::set_behaviour_enabled(fn_findObj("tab"), "scr_tab", true);
    if (scr_level_ctrl* trip = scr_level_ctrl::find(w)) trip->fn_billing();
}
