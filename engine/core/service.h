#pragma once
// A service: one per world, created on first use, with hooks at fixed points of the frame.
#include <cstddef>

namespace engine {

class World;

// The order in which the services run within each phase of the frame, declared here once;
// a service names its place through order(). Earlier runs first.
enum class ServiceOrder : int {
    interface,  // begin_frame: clicks, and whether the pointer is over the interface...
    physics,    // ...which the world's taps read; fixed_step: the physics step
    platform,   // begin_frame: children of opened links
    animators,  // after_update: clips advance and their events call behaviours...
    audio,      // ...which may start sounds, started in the same frame
    render,     // draw: the world's sprites...
    particles,  // ...with the particle effects on top; after_update: effects advance
    program,    // services of the game or the program: after all of the engine's
};

class Service {
  public:
    explicit Service(World& world) : world_(world) {}
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Its place within each phase (see ServiceOrder); ties run in the order of creation.
    virtual ServiceOrder order() const { return ServiceOrder::program; }
    virtual void frame_start() {}    // first in every frame, held or not (World::set_held)
    virtual void begin_frame() {}    // after input is read
    virtual void fixed_step() {}     // after each fixed update (physics, trigger events)
    virtual void after_update() {}   // after updates and resumed sequences (animators, audio)
    virtual void draw() {}           // fill the world's draw list
    virtual void scene_changed() {}  // after a scene switch

    World& world() const { return world_; }

  private:
    World& world_;
};

namespace detail {
inline std::size_t next_service_index() {
    static std::size_t next = 0;
    return next++;
}
template <class S>
std::size_t service_index() {
    static const std::size_t index = next_service_index();
    return index;
}
}  // namespace detail

}  // namespace engine
