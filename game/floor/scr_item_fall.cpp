/*
 * Lowers its object while it carries a sprite and stands above y 0, and starts its particles and
 * sound once.
 */
#include "game/floor/scr_item_fall.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/particle_system.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

ENGINE_REGISTER(scr_item_fall)

float scr_item_fall::c_speed = 10;

void scr_item_fall::describe(engine::ClassBuilder<scr_item_fall>&) {}

void scr_item_fall::update() {
    auto* r = object().get_component<engine::SpriteRenderer>();
    engine::Transform& t = object().transform;
    if (!r || !r->sprite || !(t.position.y > 0)) return;
    if (!playing) {
        playing = true;
        if (auto* puff = object().get_component<engine::ParticleSystem>()) puff->play();
        if (auto* plop = object().get_component<engine::AudioSource>()) plop->play();
    }
    // With c_speed at 10 and a frame of 0.02 s the step is 0.2; the first frame that finds y at or
    // below 0 ends the fall.
    t.position.y -= c_speed * world().clock().delta_time();
}
