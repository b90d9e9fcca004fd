#pragma once
// What objects, components and the scene loader do to the world behind the behaviours'
// backs: build trees detached and without lifecycle calls, then hand them over. Engine
// sources only; behaviours use World's public interface.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine::detail {

struct WorldInternals {
    // While held, new objects and components get no lifecycle calls (a tree being built).
    class BuildGuard {
      public:
        explicit BuildGuard(World& world) : world_(world) { ++world_.building_; }
        ~BuildGuard() { --world_.building_; }
        BuildGuard(const BuildGuard&) = delete;
        BuildGuard& operator=(const BuildGuard&) = delete;

      private:
        World& world_;
    };

    static void set_component_enabled(World& w, Component& c, bool enabled) {
        w.set_component_enabled(c, enabled);
    }
    static Component* add_component(World& w, Object& o, std::unique_ptr<Component> c) {
        return w.add_component(o, std::move(c));
    }
    static std::unique_ptr<Object> make_detached_object(World& w, std::string name) {
        return w.make_detached_object(std::move(name));
    }
    static void switch_scene_objects(World& w, std::vector<std::unique_ptr<Object>>& incoming) {
        w.switch_scene_objects(incoming);
    }
};

}  // namespace engine::detail
