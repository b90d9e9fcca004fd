#include "app/autoplay/autoplayer.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <numeric>
#include <string_view>

#include "app/autoplay/moves.h"
#include "engine/core/world.h"
#include "engine/scene/scenes.h"
#include "engine/storage/atomic_file.h"
#include "engine/ui/text.h"
#include "game/checkout/cash_text.h"
#include "game/children/Children.h"
#include "game/rewards/toy_count_file.h"
#include "game/rewards/toy_names.h"
#include "game/trip/scr_level_ctrl.h"

namespace {
constexpr const char* collection_scene = "Reward_Collection";
constexpr const char* checkout_scene = "Level_Billing";
constexpr const char* title_scene = "0_PlayGameScene";

// The log has no levels; the engine's and the game's bad-data lines say what went wrong in
// these words, while the game's chatter ("inc i=3") never does. A save file that is not
// there yet is every first run, not a fault.
bool is_error_line(std::string line) {
    if (line.find("No such file or directory") != std::string::npos) return false;
    std::transform(line.begin(), line.end(), line.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    for (const char* word : {"error", "failed", "cannot", "unknown", "missing", "not found"})
        if (line.find(word) != std::string::npos) return true;
    return false;
}

// A press of a real finger, mouse button or key; the window's own pointer motion (an idle
// mouse, a pointer entering the window) is no one taking over.
bool is_real_press(const engine::RawInputEvent& e) {
    using Kind = engine::RawInputEvent::Kind;
    switch (e.kind) {
        case Kind::touch_down:
            return e.id != Finger::touch_id;
        case Kind::mouse_down:
        case Kind::key_down:
            return true;
        default:
            return false;
    }
}
}  // namespace

Autoplayer::Autoplayer(engine::World& world, const AutoplayOptions& options)
    : world_(world), options_(options), choices_(options.seed) {
    std::string error;
    if (auto rows = read_department_table(world.assets(), &error))
        departments_ = std::move(*rows);
    else
        fail("no department table: " + error);
    log_seen_ = world_.log().written();
    if (options_.children > 1) pick_child();
    toys_before_trip_ = toys_won();
}

bool Autoplayer::pick_child() {
    const int last = child_;
    std::uniform_int_distribution<int> any(1, options_.children);
    do child_ = any(choices_);
    while (child_ == last);
    return last != 0;
}

void Autoplayer::before_frame() {
    if (!in_control_ || done_) return;
    if (!finger_.busy() && settle_ <= 0) choose_move();
    finger_.feed(world_);
}

void Autoplayer::choose_move() {
    auto strategy = move_table().find(scene_);
    if (strategy == move_table().end()) {
        if (!warned_unknown_ && !scene_.empty())
            std::printf("autoplay: no moves for scene \"%s\" yet; waiting for it to move on\n",
                        scene_.c_str());
        warned_unknown_ = true;
        return;
    }
    MoveContext context(world_, choices_, departments_, child_);
    std::optional<Move> move = strategy->second(context);
    if (!move) return;
    if (!move->note.empty()) std::printf("autoplay: trip %ld: %s\n", trip_, move->note.c_str());
    // On screen a drag takes about half a second, as a small hand carries a piece across.
    if (move->kind == Move::Kind::drag)
        finger_.drag(move->from, move->to, options_.child_pace ? 30 : 8);
    else
        finger_.tap(move->from);
    // A child looks before the next touch; headless only waits what the game needs.
    settle_ = move->settle_seconds * (options_.child_pace ? 1.6f : 1.0f);
}

void Autoplayer::after_frame(float dt, double frame_ms) {
    if (done_) return;
    if (in_control_) {
        for (const engine::RawInputEvent& e : world_.input().frame_events()) {
            if (!is_real_press(e)) continue;
            in_control_ = false;
            finger_.lift(world_);
            std::printf("autoplay: a real touch took over in \"%s\"\n", scene_.c_str());
            return;
        }
    }
    clock_ += dt;
    ++trip_frames_;
    frame_ms_.add(frame_ms);
    if (switch_frame_ms_ >= 0) {
        switch_ms_.add(switch_frame_ms_ + frame_ms);
        switch_frame_ms_ = -1;
    }
    if (!finger_.busy()) settle_ -= dt;

    // The frame's new lines are the last ones kept (all of them, unless the frame wrote more
    // than the log keeps).
    const auto& lines = world_.log().lines();
    const std::size_t fresh = std::min(world_.log().written() - log_seen_, lines.size());
    log_seen_ = world_.log().written();
    for (std::size_t i = lines.size() - fresh; i < lines.size(); ++i)
        if (is_error_line(lines[i])) {
            fail("error in the log: " + lines[i]);
            return;
        }

    if (frame_ms > options_.longest_frame_ms) {
        fail("a frame took " + std::to_string(static_cast<long>(frame_ms)) + " ms");
        return;
    }
    const std::string& scene = world_.scenes().active_scene_name();
    if (scene != scene_) {
        switch_frame_ms_ = frame_ms;
        scene_reached(scene);
        return;
    }
    if (scene_ == checkout_scene) note_till();
    since_scene_change_ += dt;
    // A scene without moves gets a short while to move on by itself (a timer, a loader).
    const bool playable = move_table().count(scene_) > 0;
    const float limit = playable ? options_.stall_seconds : options_.unplayable_seconds;
    if (since_scene_change_ > limit)
        fail(std::string(playable ? "stalled" : "cannot play this scene") +
             ": no scene change for " + std::to_string(static_cast<int>(limit)) + " s");
}

void Autoplayer::scene_reached(const std::string& scene) {
    // A trip ends when the toy chart hands the child back to the store; by then the floor
    // holds the next trip's controller, so the finished trip is not noted again.
    const bool trip_over = scene_ == collection_scene;
    if (scene_ == title_scene && child_ > 0) {
        const Children& children = world_.service<Children>();
        const Children::Child* who = children.current_child();
        std::printf("autoplay: trip %ld: child %d (%s)\n", trip_, children.current(),
                    who ? who->picture.c_str() : "?");
        toys_before_trip_ = toys_won();
    }
    if (!trip_over) note_trip();
    if (trip_over) end_trip("done");
    if (done_) {  // the trip's toy was not saved
        print_run_figures();
        return;
    }
    scene_ = scene;
    since_scene_change_ = 0;
    warned_unknown_ = false;
    settle_ = 0.5f;
    till_.reset();
    if (trip_over && options_.trips > 0 && trip_ > options_.trips) {
        print_run_figures();
        done_ = true;
        return;
    }
    // Another child's turn: back to the title, where a child is chosen.
    if (trip_over && options_.children > 1 && pick_child()) {
        world_.scenes().load_now(title_scene);
        return;
    }
    // A child not there yet is added, as a grown-up would; one who is there is picked by a
    // tap on their picture.
    if (scene == title_scene && child_ > 0 && !world_.service<Children>().find(child_))
        world_.service<Children>().choose(child_);
    std::printf("autoplay: trip %ld, frame %ld: %s\n", trip_, trip_frames_, scene.c_str());
}

void Autoplayer::note_trip() {
    if (const scr_level_ctrl* trip = scr_level_ctrl::find(world_)) {
        so_far_.departments_done = so_far_.departments_listed = 0;
        for (const lvlDetails& d : trip->lvl_details) {
            so_far_.departments_listed += d.active;
            so_far_.departments_done += d.active && d.finish;
        }
        so_far_.goods = trip->cart_item.size();
    }
    const std::string gift = world_.settings().get_string("gift");
    if (!gift.empty()) so_far_.toy = toy_names::proper_name(gift);
}

// The total stays on the till's text until the scene goes, and the scene change is seen
// only once the checkout's objects are gone: so it is read while the checkout plays.
void Autoplayer::note_till() {
    if (!till_)
        if (engine::Object* cash = world_.find("cash")) till_ = cash->get_component<engine::Text>();
    if (const engine::Text* text = till_.get())
        if (std::optional<int> total = cash_text::amount_in(text->text)) so_far_.paid = *total;
}

void Autoplayer::end_trip(const char* how) {
    std::printf(
        "autoplay: trip %ld %s in \"%s\": departments %d of %d, goods %zu, paid %d, toy %s, "
        "frames %ld, %.1f s of game time\n",
        trip_, how, scene_.c_str(), so_far_.departments_done, so_far_.departments_listed,
        so_far_.goods, so_far_.paid, so_far_.toy.empty() ? "none" : so_far_.toy.c_str(),
        trip_frames_, clock_ - trip_started_);
    // The chart's file as the game reads it: every trip that ends in the chart adds one win,
    // and a win that did not reach the file is a failed run, whatever the screen showed.
    const long long toys = toys_won();
    const bool saved = toys == toys_before_trip_ + 1;
    if (std::string_view(how) == "done" && !saved) {
        std::printf(
            "autoplay: trip %ld: the toy won was not saved (the chart's file counts %lld)\n", trip_,
            toys);
        exit_code_ = 1;
        done_ = true;
    } else {
        std::printf("autoplay: trip %ld: toys won in all %lld\n", trip_, toys);
    }
    toys_before_trip_ = toys;
    // Whoever watches the run (a soak bench reading the process's memory) sees each trip
    // as it ends, not when the output buffer fills.
    std::fflush(stdout);
    so_far_ = {};
    ++trip_;
    trip_frames_ = 0;
    trip_started_ = clock_;
}

long long Autoplayer::toys_won() const {
    std::string why;
    const auto bytes = engine::read_file(world_.profile_dir() / "Player.dat", &why);
    const auto counts = bytes ? toy_count_file::decode(*bytes, &why) : std::nullopt;
    return counts ? std::accumulate(counts->begin(), counts->end(), 0LL) : 0;
}

void Autoplayer::print_run_figures() const {
    std::printf(
        "autoplay: run of %ld trips: %llu frames, cpu per frame median %.3f ms, p99 %.3f ms, "
        "max %.1f ms; %llu scene switches, median %.2f ms, p95 %.2f ms, max %.1f ms\n",
        trip_ - 1, static_cast<unsigned long long>(frame_ms_.count()), frame_ms_.quantile(0.5),
        frame_ms_.quantile(0.99), frame_ms_.max(),
        static_cast<unsigned long long>(switch_ms_.count()), switch_ms_.quantile(0.5),
        switch_ms_.quantile(0.95), switch_ms_.max());
}

void Autoplayer::fail(const std::string& why) {
    std::printf("autoplay: %s (scene \"%s\")\n", why.c_str(), scene_.c_str());
    note_trip();
    end_trip("stopped");
    print_run_figures();
    done_ = true;
    exit_code_ = 1;
}
