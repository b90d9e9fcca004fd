#pragma once
// The game playing itself: each frame it reads the scene, picks the move a child would make
// from the move table and lays it out as touches on the ordinary input path. It reports the
// scenes it reaches and each trip, and gives up with a clear line when the game stalls.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/autoplay/duration_histogram.h"
#include "app/autoplay/finger.h"
#include "engine/core/ref.h"
#include "game/department/department_table.h"

namespace engine {
class Text;
class World;
}  // namespace engine

struct AutoplayOptions {
    std::uint32_t seed = 0;
    long trips = 1;                 // 0: no end
    bool child_pace = false;        // on screen: pauses a parent can follow
    float stall_seconds = 90;       // game time without a scene change that counts as a stall
    float unplayable_seconds = 10;  // the same for a scene the move table lacks
    double longest_frame_ms = 2000;
    // 2 to 4: each trip plays as one of children 1 to this, picked at random but never the
    // child of the trip before; the switch goes through the title. 0 or 1: one child.
    int children = 0;
};

class Autoplayer {
  public:
    Autoplayer(engine::World& world, const AutoplayOptions& options);

    // Before the frame's tick: the next touch event, if the player holds the finger.
    void before_frame();
    // After the tick: scene changes, log lines, stalls, and real input taking over.
    void after_frame(float dt, double frame_ms);

    // The run is over: every trip played, or a failure.
    bool done() const { return done_; }
    int exit_code() const { return exit_code_; }
    // False once a real touch or key took over.
    bool in_control() const { return in_control_; }
    const Finger& finger() const { return finger_; }

  private:
    void choose_move();
    void scene_reached(const std::string& scene);
    void note_trip();
    void note_till();
    void print_run_figures() const;
    void end_trip(const char* how);
    // Picks the next trip's child; true when that is another child than the last trip's.
    bool pick_child();
    void fail(const std::string& why);
    // Wins counted in "Player.dat"; 0 when there is no readable file. Summed wide: a file
    // may hold counts near the top of the int range.
    long long toys_won() const;

    engine::World& world_;
    AutoplayOptions options_;
    std::mt19937 choices_;
    std::vector<DepartmentRow> departments_;
    Finger finger_;
    std::string scene_;
    bool warned_unknown_ = false;
    float since_scene_change_ = 0;
    float settle_ = 0;
    double clock_ = 0;
    // What the trip got, noted at every scene change: the trip controller goes when the wheel
    // opens and the gift's key when the chart is left, so neither is there at the trip's end.
    struct TripSoFar {
        int departments_done = 0;
        int departments_listed = 0;
        std::size_t goods = 0;
        std::string toy;
        int paid = 0;  // the till's total as the checkout left it
    } so_far_;
    engine::Ref<engine::Text> till_;
    // Over the whole run: every frame's CPU time, and each scene switch (the frame that
    // swaps the scene and the new scene's first frame).
    DurationHistogram frame_ms_, switch_ms_;
    double switch_frame_ms_ = -1;  // the swapping frame, while its sequel is awaited
    long long toys_before_trip_ = 0;
    int child_ = 0;  // the trip's child, when the run plays several
    long trip_ = 1;
    long trip_frames_ = 0;
    double trip_started_ = 0;
    std::size_t log_seen_ = 0;  // lines written when the player last read the log
    bool in_control_ = true;
    bool done_ = false;
    int exit_code_ = 0;
};
