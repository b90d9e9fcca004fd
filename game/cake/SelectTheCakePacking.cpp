/*
 * Shows the chosen box like the other layers, then, only if a choice was made, sends that picture
 * to the cart and starts the clearing up and the way out. The routine removes the listed objects
 * after 0.9 seconds and leaves for the floor once leaveAfter has passed.
 */
#include "game/cake/SelectTheCakePacking.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/cake/SetCake.h"
#include "game/department/department_kit.h"

ENGINE_REGISTER(SelectTheCakePacking)

void SelectTheCakePacking::describe(engine::ClassBuilder<SelectTheCakePacking>& c) {
    c.base<CakeLayerPicture>();
    c.field("game", &SelectTheCakePacking::game);
    c.field("obj", &SelectTheCakePacking::obj);
    c.field("LevelName", &SelectTheCakePacking::LevelName);
    c.field("loaderObject", &SelectTheCakePacking::loaderObject);
    c.field("leaveAfter", &SelectTheCakePacking::leaveAfter);
    c.operation("SetEfActive", &SelectTheCakePacking::SetEfActive);
}

void SelectTheCakePacking::start() {
    // Comes first because the cart takes the sprite this puts into the renderer.
    show_layer();
    if (engine::Object* sound = world().find("aud_pack"))
        aud_pack = sound->get_component<engine::AudioSource>();
    // A box left showing in the scene file would otherwise fill the cart before the child
    // has made anything.
    SetCake* choice = object().get_component_in_parent<SetCake>();
    // The value alone would not do: 0 is both the default and a choice, so chosen() is asked.
    if (!choice || !choice->chosen()) {
        world().log().write("cake: the packing on \"" + object().name() +
                            "\" shows before any box was chosen; no cake goes into the cart");
        return;
    }
    auto* renderer = object().get_component<engine::SpriteRenderer>();
    fn_passToCart(renderer ? renderer->sprite : nullptr, 0.5f, aud_pack ? aud_pack->clip : nullptr);
    start_routine(put_away_and_leave(), "put_away_and_leave");
}

engine::Routine SelectTheCakePacking::put_away_and_leave() {
    co_await engine::wait_seconds(0.9f);
    for (auto& o : game)
        if (o) world().destroy(*o);
    // Without a loader the clearing up still happens, but the scene is not left.
    if (!loaderObject) co_return;
    // leaveAfter counts from the start of the routine: 4 leaves 3.1 seconds to wait here.
    co_await engine::wait_seconds(leaveAfter - 0.9f);
    department::leave_for_floor(world(), loaderObject.get(), LevelName);
}

void SelectTheCakePacking::fn_passToCart(const engine::Sprite* spr, float size,
                                         const engine::AudioClip* aud) {
    scr_level_ctrl::add_goods_to_cart(world(), spr, size, aud, LevelName);
}

void SelectTheCakePacking::SetEfActive() {
    if (obj) obj->set_active(true);
}
