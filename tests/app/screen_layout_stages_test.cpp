// The layout check of screen_layout_test at the later stages of every scene a child plays
// after the floor. The self-playing game's own moves drive each scene once on a 16:9 screen,
// from a trip begun on the floor; each time the scene waits for a touch (the make-up's colour
// rows, the kitchen's trays, the bill machine, the PIN pad, ...) the screen takes each of the
// five landscape shapes for a few frames and is checked there: every target and list board as
// at a scene's start, and the piece the next move drags and the place it drops it on. Then
// the move is made, back on 16:9.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/finger.h"
#include "app/autoplay/moves.h"
#include "tests/support/department_visit.h"
#include "tests/support/screen_check.h"
#include "tests/support/store_driver.h"

namespace {

using testing_support::frames;
using testing_support::Harness;
using testing_support::landscape_screens;

constexpr std::size_t screen_count = std::size(landscape_screens);
constexpr engine::Vec2 driven_on{1280, 720};
// Frames on a new screen shape before the check: the camera fits itself in the first, the
// boards kept in view follow in its late update.
constexpr int refit_frames = 2;

// After the departments (the department table's scenes, each put on the trip's list as it
// comes), the scenes that end a trip.
constexpr const char* trip_end_scenes[] = {"Level_Billing", "reward", "Reward_Collection"};

// One stage: a touch the scene waited for (as often as the player made it in a row), and on
// each screen the most targets checked and the faults found.
struct Stage {
    std::string scene, move;
    int times = 1;
    int targets[screen_count] = {};
    int faults[screen_count] = {};
};

bool lands_on_screen(const Move& move, engine::Vec2 screen) {
    for (engine::Vec2 at : {move.from, move.to})
        if (at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) return false;
    return true;
}

class Drive {
  public:
    explicit Drive(testing_support::StoreDriver& store) : store_(store), choices_(7) {
        std::string error;
        if (auto rows = read_department_table(store.world().assets(), &error))
            departments_ = std::move(*rows);
        else
            ADD_FAILURE() << error;
    }

    // Plays the active scene with the self-playing game's moves; true once it has led on to
    // another scene, false when it has not within `limit_seconds` of game time.
    bool play(const std::string& scene, float limit_seconds = 60) {
        const SceneMoves& strategy = move_table().at(scene);
        MoveContext context(store_.world(), choices_, departments_);
        Finger finger;
        float settle = 0.5f;
        for (int frame = 0; frame < frames(limit_seconds); ++frame) {
            if (!store_.in_scene(scene)) return true;
            if (!finger.busy() && settle <= 0) {
                if (std::optional<Move> move = strategy(context)) {
                    // A move made before its target has come into view (the card tapped while
                    // the terminal still slides in) would find the scene in between.
                    if (lands_on_screen(*move, driven_on)) {
                        const std::string stage =
                            come_to_rest(strategy, context).value_or(*move).what;
                        check_every_screen(scene, stage, strategy, context);
                        // Asked again: the checks ran frames.
                        move = strategy(context);
                    }
                    if (move && !move->note.empty()) notes_.insert(move->note);
                    if (move && move->kind == Move::Kind::drag)
                        finger.drag(move->from, move->to, 8);
                    else if (move)
                        finger.tap(move->from);
                    if (move) settle = move->settle_seconds;
                }
            }
            finger.feed(store_.world());
            store_.harness().step();
            if (!finger.busy()) settle -= Harness::frame_time;
        }
        return !store_.in_scene(scene);
    }

    const std::vector<DepartmentRow>& departments() const { return departments_; }
    const std::vector<Stage>& stages() const { return stages_; }
    const std::vector<std::string>& faults() const { return faults_; }
    // The choices the player reported ("dish pizza"), each once.
    const std::set<std::string>& notes() const { return notes_; }

  private:
    // The move the strategy would make now, without using up a choice.
    std::optional<Move> next_move(const SceneMoves& strategy, MoveContext& context) {
        const std::mt19937 before = choices_;
        std::optional<Move> move = strategy(context);
        choices_ = before;
        return move;
    }

    // What a move starts may still be moving when the player is ready for the next (a good
    // flying back into the cart, a button sliding in): frames until the next move's points
    // hold still and the scene checks clean on this screen, or until a second has passed.
    // The move it comes to, if any.
    std::optional<Move> come_to_rest(const SceneMoves& strategy, MoveContext& context) {
        std::optional<Move> last = next_move(strategy, context);
        for (int frame = 0; frame < frames(1.0f); ++frame) {
            store_.harness().step();
            std::optional<Move> now = next_move(strategy, context);
            const bool still = now && last && (now->from - last->from).length() < 0.5f &&
                               (now->to - last->to).length() < 0.5f;
            if (still && testing_support::check_layout(store_.world()).faults.empty()) return now;
            last = std::move(now);
        }
        return last;
    }

    void check_every_screen(const std::string& scene, const std::string& move,
                            const SceneMoves& strategy, MoveContext& context) {
        Harness& h = store_.harness();
        Stage stage{scene, move};
        for (std::size_t s = 0; s < screen_count; ++s) {
            const testing_support::Screen& screen = landscape_screens[s];
            h.backend().set_screen_size(screen.size);
            h.step(refit_frames);
            // The same move on this screen: the same choice, so the same pieces.
            const std::optional<Move> here = next_move(strategy, context);
            testing_support::LayoutRules rules;
            std::vector<std::string> found;
            if (here) {
                rules.dragged_and_dropped = {here->touched.get(), here->goal.get()};
                if (!lands_on_screen(*here, screen.size))
                    found.push_back("the move's finger lands off the screen");
            }
            const auto report = testing_support::check_layout(store_.world(), rules);
            for (const auto& fault : report.faults) found.push_back(fault.what);
            stage.targets[s] = report.targets;
            stage.faults[s] = static_cast<int>(found.size());
            for (const std::string& f : found)
                faults_.push_back(std::string(screen.name) + ", " + scene + " before " + move +
                                  ": " + f);
        }
        h.backend().set_screen_size(driven_on);
        h.step(refit_frames);
        note(stage);
    }

    void note(const Stage& stage) {
        if (stages_.empty() || stages_.back().scene != stage.scene ||
            stages_.back().move != stage.move) {
            stages_.push_back(stage);
            return;
        }
        Stage& same = stages_.back();
        ++same.times;
        for (std::size_t s = 0; s < screen_count; ++s) {
            same.targets[s] = std::max(same.targets[s], stage.targets[s]);
            same.faults[s] += stage.faults[s];
        }
    }

    testing_support::StoreDriver& store_;
    std::mt19937 choices_;
    std::vector<DepartmentRow> departments_;
    std::vector<Stage> stages_;
    std::vector<std::string> faults_;
    std::set<std::string> notes_;
};

// For the log: a row per stage, a column per screen, each cell the targets checked and,
// after a slash, the faults found.
std::string table_of(const std::vector<Stage>& stages) {
    std::string table = "  scene                before the move              ";
    char cell[160];
    for (const auto& s : landscape_screens) {
        std::snprintf(cell, sizeof cell, " %-7s", s.name);
        table += cell;
    }
    table += "\n";
    for (const Stage& stage : stages) {
        const std::string move =
            stage.move.substr(0, 24) + (stage.times > 1 ? " x" + std::to_string(stage.times) : "");
        std::snprintf(cell, sizeof cell, "  %-20s %-28s", stage.scene.c_str(), move.c_str());
        table += cell;
        for (std::size_t s = 0; s < screen_count; ++s) {
            const std::string faults =
                stage.faults[s] ? "/" + std::to_string(stage.faults[s]) : std::string();
            std::snprintf(cell, sizeof cell, " %2d%-5s", stage.targets[s], faults.c_str());
            table += cell;
        }
        table += "\n";
    }
    return table;
}

TEST(ScreenLayoutStages, EveryStageOfEveryPlayedSceneOnEveryLandscapeScreen) {
    testing_support::StoreDriver store(5);
    Harness& h = store.harness();
    h.backend().set_screen_size(driven_on);
    ASSERT_TRUE(store.world().scenes().load_now(testing_support::floor_scene));
    h.step(2);
    store.tap("Cart_1");
    ASSERT_TRUE(store.run_until(
        "the shopping list goes away",
        [&] { return store.object("Button_R").active_in_hierarchy(); }, frames(8)));
    scr_level_ctrl* trip = scr_level_ctrl::find(store.world());
    ASSERT_NE(trip, nullptr);

    Drive drive(store);
    auto visit = [&](const std::string& scene) {
        ASSERT_TRUE(store.world().scenes().load_now(scene)) << scene;
        h.step(2);
        const std::size_t stages_before = drive.stages().size();
        EXPECT_TRUE(drive.play(scene)) << scene << " was not played to its end";
        EXPECT_GT(drive.stages().size(), stages_before) << scene << " was checked at no stage";
    };
    for (const DepartmentRow& department : drive.departments()) {
        testing_support::put_on_the_list(*trip, department.level);
        visit(department.scene);
    }
    // Each dish sets out trays of its own: the kitchen again until all three have been made.
    const auto dishes = [&] {
        return std::count_if(drive.notes().begin(), drive.notes().end(),
                             [](const std::string& n) { return n.rfind("dish ", 0) == 0; });
    };
    for (int again = 0; again < 8 && dishes() < 3; ++again) visit("Level_Food");
    EXPECT_EQ(dishes(), 3) << "the kitchen was not played with every dish";
    for (const char* scene : trip_end_scenes) visit(scene);

    std::printf("%s", table_of(drive.stages()).c_str());
    for (const std::string& f : drive.faults()) ADD_FAILURE() << f;
}

}  // namespace
