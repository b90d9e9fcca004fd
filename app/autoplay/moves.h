#pragma once
// The player's move table: one small strategy per scene, reading the scene to find the next
// thing a child would touch. A strategy only looks; the player turns its answer into touches.
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/department/department_table.h"

namespace engine {
class Object;
class World;
}  // namespace engine

struct Move {
    enum class Kind { tap, drag } kind = Kind::tap;
    engine::Vec2 from, to;
    std::string what;  // for the log: what was touched
    // The object the finger goes down on and, for a drag, the one it lets go over: a layout
    // check looks at what a move needs, pieces and drop places that take no tap included.
    engine::Ref<const engine::Object> touched, goal;
    // Seconds of game time to leave the game before the next move (a scene change or an
    // animation the move starts).
    float settle_seconds = 0.5f;
    // A choice worth reporting ("dish pizza"): printed as the move is made, so a run's output
    // says which variants of the game it played.
    std::string note;
};

// What a strategy may look at.
class MoveContext {
  public:
    MoveContext(engine::World& world, std::mt19937& choices,
                const std::vector<DepartmentRow>& departments, int child = 0)
        : world_(world), choices_(choices), departments_(departments), child_(child) {}
    engine::World& world() { return world_; }
    // The child this trip plays as; 0 when the run plays one child.
    int child() const { return child_; }
    const std::vector<DepartmentRow>& departments() const { return departments_; }
    // The player's own choices (which cart), from the run's seed.
    int choose(int count) { return std::uniform_int_distribution<int>(0, count - 1)(choices_); }

    // Active object of that name, or null.
    engine::Object* active(std::string_view name);
    // A tap on the object where the screen shows it; nullopt when it cannot be placed.
    std::optional<Move> tap(const engine::Object& object, float settle_seconds = 0.5f);
    std::optional<Move> tap(std::string_view name, float settle_seconds = 0.5f);
    engine::Vec2 screen_size();
    // A drag from one object to another where the screen shows them.
    std::optional<Move> drag(const engine::Object& from, const engine::Object& to,
                             float settle_seconds = 0.5f);

  private:
    engine::World& world_;
    std::mt19937& choices_;
    const std::vector<DepartmentRow>& departments_;
    int child_;
};

// nullopt: nothing to touch now (something is playing, or the scene waits on its own).
using SceneMoves = std::function<std::optional<Move>(MoveContext&)>;

// Scene name -> its strategy. A scene missing here is one the player cannot play yet.
const std::map<std::string, SceneMoves, std::less<>>& move_table();

// The strategies, one per area; move_table() gathers them.
std::optional<Move> title_moves(MoveContext& c);
std::optional<Move> floor_moves(MoveContext& c);
std::optional<Move> shelf_moves(MoveContext& c);
std::optional<Move> dress_moves(MoveContext& c);
std::optional<Move> checkout_moves(MoveContext& c);
std::optional<Move> wheel_moves(MoveContext& c);
std::optional<Move> collection_moves(MoveContext& c);
std::optional<Move> makeup_moves(MoveContext& c);
std::optional<Move> kitchen_moves(MoveContext& c);
std::optional<Move> icecream_moves(MoveContext& c);
std::optional<Move> cake_moves(MoveContext& c);
std::optional<Move> market_moves(MoveContext& c);
std::optional<Move> candy_moves(MoveContext& c);
std::optional<Move> beverage_moves(MoveContext& c);
