#pragma once
// The build list and scene changes. Loading at once replaces the scene at the end of the
// frame; loading in the background reads and builds the next scene over a few frames while
// the current one keeps running, then switches at the end of a frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/backend/backend.h"

namespace engine {

class World;
class Object;

// A background load. progress stays at most 0.9 until the switch; done turns true with it.
class SceneLoad {
  public:
    SceneLoad();
    ~SceneLoad();

    float progress() const { return progress_; }
    bool is_done() const { return done_; }
    bool failed() const { return failed_; }
    int scene_index() const { return index_; }

  private:
    friend class Scenes;
    int index_ = -1;
    int stage_ = 0;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    std::string text_;
    std::unique_ptr<nlohmann::json> document_;  // parsed, waiting for its switch
    std::vector<SpriteWarmUp> warm_up_;         // the new scene's pictures, not yet handed over
    std::size_t warm_up_next_ = 0;
    int warm_up_waits_ = 0;  // frames waited for the backend to finish them
    int content_waits_ = 0;  // frames waited for its scene file to arrive
};

class Scenes {
  public:
    explicit Scenes(World& world);

    // The build list: content/scenes/build_list.json, {"scenes": ["name", ...]}.
    bool load_build_list(std::string_view content_path = "scenes/build_list.json");
    void set_build_list(std::vector<std::string> names) { build_list_ = std::move(names); }
    const std::vector<std::string>& build_list() const { return build_list_; }
    int index_of(std::string_view name) const;  // -1 when not listed

    // A name or index not in the build list is a logged error and nothing else happens.
    void load(int index);
    void load(std::string_view name);
    std::shared_ptr<const SceneLoad> load_async(int index);
    std::shared_ptr<const SceneLoad> load_async(std::string_view name);
    // Switches at once, outside the frame (program start, tests). False on error.
    bool load_now(std::string_view name);

    const std::string& active_scene_name() const { return active_name_; }
    int active_scene_index() const { return active_index_; }
    // Names the current visit of a scene: it changes with every scene switch and differs
    // between worlds, so class-wide state can tell a new visit from the one it counted in.
    std::uint64_t visit_id() const { return visit_id_; }

    // The frame's last phase: advance a background load and perform a pending switch.
    void end_of_frame();

    // Where the content comes in parts (the browser fetches the departments after the first
    // frame), `arriving` says whether some is still on its way. A background load whose scene
    // file is not there yet then waits for it, its loader still showing, instead of failing,
    // for at most content_wait_most_frames.
    void set_content_arriving(std::function<bool()> arriving) {
        content_arriving_ = std::move(arriving);
    }
    static constexpr int content_wait_most_frames = 1800;  // half a minute at 60 frames a second

    // Rasterising time a background load gives the backend per frame before its switch.
    static constexpr double warm_up_seconds_per_frame = 0.012;
    // How long a load waits for pictures still being made before it switches anyway.
    static constexpr int warm_up_most_waits = 90;

    // For runs that must repeat exactly (scripted ones): a background load then takes as many
    // frames as its scene has pictures and no more, whatever the clock says. The pictures are
    // handed over warm_up_sprites_per_repeatable_frame a frame instead of for a share of time,
    // and the switch does not wait for a worker to finish them (what is not made by then is
    // made when it is first drawn).
    void set_repeatable(bool repeatable) { repeatable_ = repeatable; }
    static constexpr std::size_t warm_up_sprites_per_repeatable_frame = 8;

  private:
    bool check_index(int index) const;
    bool build_and_switch(int index, const nlohmann::json& document);
    void plan_warm_up(SceneLoad& op);
    void warm_up_some(SceneLoad& op);
    bool read_scene(int index, std::string& text, std::string& error) const;
    std::string file_of(int index) const;

    World& world_;
    std::vector<std::string> build_list_;
    std::string active_name_;
    int active_index_ = -1;
    int pending_index_ = -1;
    std::uint64_t visit_id_ = 0;
    std::shared_ptr<SceneLoad> pending_async_;
    std::function<bool()> content_arriving_;
    bool repeatable_ = false;
};

}  // namespace engine
