/*
 * Sends out particles, moves them each frame and turns them into draw items. play() sends a burst
 * at once through emit; after the updates, Particles calls simulate on each enabled system that is
 * playing, which moves, fades and removes particles and, for a looping effect, calls emit again.
 * emit decides whether the effect lives in world units or screen pixels, and simulate and draw
 * follow that choice.
 */
#include "engine/audio/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/render.h"
#include "engine/ui/ui_rect.h"

namespace engine {

ENGINE_REGISTER(ParticleSystem)
void ParticleSystem::describe(ClassBuilder<ParticleSystem>& c) {
    c.field("sprite", &ParticleSystem::sprite);
    c.field("color", &ParticleSystem::color);
    c.field("colors", &ParticleSystem::colors);
    c.field("count", &ParticleSystem::count);
    c.field("lifetime", &ParticleSystem::lifetime);
    c.field("speed", &ParticleSystem::speed);
    c.field("spread", &ParticleSystem::spread);
    c.field("direction", &ParticleSystem::direction);
    c.field("gravity", &ParticleSystem::gravity);
    c.field("size", &ParticleSystem::size);
    c.field("loop", &ParticleSystem::loop);
    c.field("play_on_awake", &ParticleSystem::play_on_awake);
    c.field("sorting_order", &ParticleSystem::sorting_order);
    c.operation("play", &ParticleSystem::play);
    c.operation("stop", &ParticleSystem::stop);
}

void ParticleSystem::attached() {
    world().service<Particles>().add(*this);
}
void ParticleSystem::detached() {
    world().service<Particles>().remove(*this);
}

void ParticleSystem::on_enable() {
    if (play_on_awake) play();
}

void ParticleSystem::on_disable() {
    stop();
}

void ParticleSystem::play() {
    if (!is_active_and_enabled()) return;
    // Without loop, emitting_ stays false and the effect ends by itself once its last particle
    // dies. Particles of an earlier play are kept, so repeated plays add up.
    emitting_ = loop;
    emit_budget_ = 0;
    emit(count);
}

void ParticleSystem::stop() {
    emitting_ = false;
    particles_.clear();
}

void ParticleSystem::emit(int n) {
    Random& random = world().random();
    Vec2 origin = object().position().xy();
    float scale = object().lossy_scale().x;
    on_screen_ = false;
    if (const UiRect* rect = object().get_component<UiRect>()) {
        Rect r = rect->screen_rect();
        Render& render = world().service<Render>();
        on_screen_ = true;
        origin = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
        // Subtracting two projected points cancels the camera's offset and leaves its scale: if x
        // 0 lands at 400 and x 1 at 500, a unit is 100 pixels.
        pixels_per_unit_ = (render.world_to_screen({1, 0}) - render.world_to_screen({0, 0})).x;
        // Written as a negation so that NaN also falls back to 1, along with zero and negative
        // values.
        if (!(pixels_per_unit_ > 0)) pixels_per_unit_ = 1;
        scale = pixels_per_unit_;
    }
    for (int i = 0; i < n; ++i) {
        // The spread is centred on the direction: 90 with a spread of 60 gives angles from 60 to
        // 120 degrees.
        float angle =
            (direction + random.range(-spread * 0.5f, spread * 0.5f)) * 3.14159265f / 180.0f;
        float s = speed * random.range(0.6f, 1.0f);
        Particle p;
        p.position = origin;
        p.velocity =
            Vec2{std::cos(angle) * s, std::sin(angle) * s} * (on_screen_ ? pixels_per_unit_ : 1.0f);
        // The floor keeps simulate's age over lifetime from dividing by zero when lifetime is 0.
        p.lifetime = std::max(0.01f, lifetime * random.range(0.8f, 1.0f));
        p.size = size * scale;
        p.rotation = random.range(0.0f, 360.0f);
        p.tint = colors.empty() ? color
                                : colors[static_cast<std::size_t>(
                                      random.range(0, static_cast<int>(colors.size())))];
        p.color = p.tint;
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * (on_screen_ ? pixels_per_unit_ : 1.0f) * dt;
        p.position = p.position + p.velocity * dt;
        // Fade over the second half of the life.
        float life = p.age / p.lifetime;
        p.color = p.tint;
        // Computed from tint, because fading color itself would compound frame by frame. Alpha is
        // full up to half the life, half at 0.75 and zero at 1.
        p.color.a = p.tint.a * clamp01(2.0f * (1.0f - life));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emitting_ && lifetime > 0 && count > 0) {
        // Fractions carry over between frames, or a short dt would never send anything: 10
        // particles per 1 second at dt 0.016 add 0.16, so the seventh frame reaches 1.12, sends
        // one and keeps 0.12.
        emit_budget_ += dt * static_cast<float>(count) / lifetime;
        int n = static_cast<int>(emit_budget_);
        emit_budget_ -= static_cast<float>(n);
        emit(n);
    }
}

void Particles::after_update() {
    float dt = world().clock().delta_time();
    for (auto& r : systems_)
        if (ParticleSystem* s = r.get())
            if (s->is_active_and_enabled() && s->is_playing()) s->simulate(dt);
}

void Particles::draw() {
    live_.clear();
    for (auto& r : systems_)
        if (ParticleSystem* s = r.get())
            if (s->is_active_and_enabled() && !s->particles().empty())
                live_.push_back({s->sorting_order, 0, live_.size(), s});
    if (live_.empty()) return;
    // Hierarchy order among equal sorting orders.
    order_.clear();
    world().collect_objects(order_, false);
    // An object absent from order_ gets the rank order_.size() and so sorts after the others of
    // its sorting order.
    for (Live& l : live_)
        l.rank = static_cast<std::size_t>(
            std::find(order_.begin(), order_.end(), &l.system->object()) - order_.begin());
    std::sort(live_.begin(), live_.end(), [](const Live& a, const Live& b) {
        if (a.sorting_order != b.sorting_order) return a.sorting_order < b.sorting_order;
        if (a.rank != b.rank) return a.rank < b.rank;
        // The registration index makes the order total; std::sort is not stable and could
        // otherwise swap systems that compare equal.
        return a.index < b.index;
    });
    for (const Live& l : live_) {
        const ParticleSystem* s = l.system;
        auto& out = s->on_screen() ? world().draw_list().overlay : world().draw_list().world;
        for (const Particle& p : s->particles()) {
            DrawItem item;
            item.kind = s->sprite ? DrawItem::Kind::sprite : DrawItem::Kind::solid;
            item.sprite = s->sprite;
            // Half extents, since the corners are turned about the particle's centre. Without a
            // sprite, a p.size of 1 gives a square 0.1 wide.
            Vec2 half = (s->sprite ? s->sprite->size : Vec2{0.1f, 0.1f}) * (0.5f * p.size);
            float rad = p.rotation * 3.14159265f / 180.0f, c = std::cos(rad), sn = std::sin(rad);
            const Vec2 local[4] = {
                {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
            for (int k = 0; k < 4; ++k)
                item.corners[k] = {p.position.x + local[k].x * c - local[k].y * sn,
                                   p.position.y + local[k].x * sn + local[k].y * c};
            item.color = p.color;
            item.object_id = s->object().slot_id().index;
            out.push_back(item);
        }
    }
}

void Particles::add(ParticleSystem& system) {
    systems_.emplace_back(&system);
}

void Particles::remove(ParticleSystem& system) {
    std::erase_if(systems_, [&](const Ref<ParticleSystem>& r) {
        ParticleSystem* s = r.get();
        return s == nullptr || s == &system;
    });
}

}  // namespace engine
