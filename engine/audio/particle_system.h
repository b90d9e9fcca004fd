#pragma once
// A simple particle effect: play() sends out `count` particles from the object's position in
// a cone of `spread` degrees around `direction`; each flies at `speed` (world units per
// second) with some randomness, falls by `gravity`, fades out and dies after `lifetime`
// seconds. A looping effect keeps sending `count` particles per lifetime until stop().
//
// The Particles service moves them after the updates and, in the draw phase, appends them to
// world.draw_list().world on top of what the sprite drawing put there (see ServiceOrder), effect
// after effect by sorting_order, then hierarchy order.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/service.h"

namespace engine {

struct Particle {
    Vec2 position;  // world units; screen pixels for an effect on an interface element
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;  // multiplier of the sprite's size
    float rotation = 0;
    Color tint;   // as it was sent out
    Color color;  // with the fade applied
};

class ParticleSystem : public Component {
    ENGINE_CLASS(ParticleSystem)
  public:
    const Sprite* sprite = nullptr;  // none: small solid squares
    Color color;
    // When set, each particle takes one of these at random instead of `color` (confetti).
    std::vector<Color> colors;
    int count = 10;
    float lifetime = 1;
    float speed = 2;
    float spread = 360;    // degrees of the cone; 360: every direction
    float direction = 90;  // degrees, 90: up
    float gravity = 0;     // world units per second squared, pulling down
    float size = 1;
    bool loop = false;
    bool play_on_awake = false;
    int sorting_order = 0;

    void play();
    // Ends the effect: live particles vanish at once.
    void stop();
    // True while emitting or while any particle lives.
    bool is_playing() const { return emitting_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // An effect on an interface element bursts from the element's centre, in screen pixels,
    // over the interface; sizes and speeds keep their world-unit look through the main camera.
    bool on_screen() const { return on_screen_; }

    // Moves particles by dt seconds (the Particles service calls it every frame).
    void simulate(float dt);

    void attached() override;
    void detached() override;
    void on_enable() override;
    void on_disable() override;

  private:
    void emit(int n);
    std::vector<Particle> particles_;
    bool on_screen_ = false;
    float pixels_per_unit_ = 1;  // for effects on the screen
    bool emitting_ = false;
    float emit_budget_ = 0;
};

class Particles : public Service {
  public:
    explicit Particles(World& world) : Service(world) {}
    ServiceOrder order() const override { return ServiceOrder::particles; }
    void after_update() override;
    void draw() override;

    void add(ParticleSystem& system);
    void remove(ParticleSystem& system);

  private:
    struct Live {
        int sorting_order;
        std::size_t rank;   // hierarchy order of the object
        std::size_t index;  // order of registration, for systems on one object
        ParticleSystem* system;
    };
    std::vector<Ref<ParticleSystem>> systems_;
    // Scratch of draw, kept so a frame allocates nothing once they have grown.
    std::vector<Live> live_;
    std::vector<Object*> order_;
};

}  // namespace engine
