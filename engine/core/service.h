#pragma once
// A service: one per world, created on first use, with hooks at fixed points of the frame.
#include <cstddef>

namespace engine {

class World;

class Service {
  public:
    explicit Service(World& world) : world_(world) {}
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Lower runs first within each phase (input: the interface before the raycaster).
    virtual int order() const { return 0; }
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
