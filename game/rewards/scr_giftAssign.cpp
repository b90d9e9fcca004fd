/*
 * Plays the reveal of a won toy in timed steps. start() finds the chart entry whose picture
 * matches the waiting gift and starts two routines: uncover() takes the cover off, and
 * start_flight() sets ScaleDown, which lets update() move and shrink the gift. arrive() ends the
 * flight with the effects, the star and the count, then starts exit_step() for what comes next.
 * btn_back() can cut in at any moment, so it calls arrive() itself.
 */
#include "game/rewards/scr_giftAssign.h"

#include <algorithm>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"
#include "game/rewards/Chart_Scrol_scr.h"
#include "game/rewards/Player.h"
#include "game/rewards/gift_record.h"
#include "game/rewards/reward_pictures.h"

ENGINE_REGISTER(scr_giftAssign)

void scr_giftAssign::describe(engine::ClassBuilder<scr_giftAssign>& c) {
    c.field("speed", &scr_giftAssign::speed);
    c.operation("btn_back", &scr_giftAssign::btn_back);
    c.operation("rateUs", &scr_giftAssign::rateUs);
    c.operation("ShowAd", &scr_giftAssign::ShowAd);
    c.operation("ShowWatchAdPanel", &scr_giftAssign::ShowWatchAdPanel);
}

namespace {

engine::Object* find_and_hide(engine::World& w, const char* name) {
    engine::Object* o = w.find_any(name);
    if (o) o->set_active(false);
    return o;
}

}  // namespace

// The bounds are inclusive: toy 6 still gets the first height, toy 7 the middle one and toy 14 the
// last.
float scr_giftAssign::chart_height_of(int toy_number) {
    if (toy_number <= 6) return chart_first;
    if (toy_number <= 13) return chart_middle;
    return chart_last;
}

void scr_giftAssign::set_chart_height(float height) {
    if (engine::Object* chart = world().find("PanelToy"))
        if (auto* scroll = chart->get_component<Chart_Scrol_scr>()) scroll->y_pos = height;
}

void scr_giftAssign::start() {
    engine::World& w = world();
    ScaleDown = false;
    // Both boxes are hidden before the first early return, so they start closed with or without a
    // gift.
    pnl_SpinAgain = find_and_hide(w, "pnl_SpinAgain");
    RateBox = find_and_hide(w, "RateBox");

    const std::string gift = rewards::pending_gift(w);
    if (gift.empty()) {
        // A gift already in the chart (the game was left after its arrival) is spent.
        rewards::forget_gift(w);
        // With nothing to reveal, the gift's object goes to a fixed spot and the chart to its
        // first height. reveal_ stays false, so update() does nothing.
        object().set_position({-17, -17, 0});
        set_chart_height(chart_first);
        return;
    }
    // Set before the entry is looked up, so even when no reveal follows, the first press of back
    // opens the rating box instead of changing the scene.
    gift_kept_ = true;
    prtPlayed = false;
    images.clear();
    engine::SpriteRenderer* entry = nullptr;
    if (engine::Object* chart = w.find("PanelToy"))
        for (engine::SpriteRenderer* r : rewards::pictures_under(*chart)) {
            images.emplace_back(r);
            // The first match is the target; the loop runs on only to fill `images`.
            if (!entry && rewards::sprite_name(*r) == gift) entry = r;
        }
    if (!entry) {
        w.log().write("reward: the gift \"" + gift + "\" is no toy of the chart; no reveal");
        return;
    }
    const std::optional<int> toy = rewards::toy_number_of(entry->object().name());
    if (!toy) {
        w.log().write("reward: toy entry \"" + entry->object().name() +
                      "\" is not a letter and a number; no reveal");
        return;
    }
    if (auto* shown = object().get_component<engine::SpriteRenderer>())
        shown->sprite = entry->sprite;
    // The entry has a renderer of its own, which comes first in hierarchy order. start_flight()
    // and update() rely on this when they take front() as the place to fly to.
    Starimg.clear();
    for (engine::SpriteRenderer* r : rewards::pictures_under(entry->object()))
        Starimg.emplace_back(r);
    if (engine::Object* effect = w.find("prt"))
        prt = effect->get_component<engine::ParticleSystem>();
    Sprname = entry->object().name();
    ObjectID = *toy;
    // Set only once the entry and its number are known; update() and arrive() do nothing without
    // it.
    reveal_ = true;
    start_routine(uncover(), "uncover");
    start_routine(start_flight(), "start_flight");
    set_chart_height(chart_height_of(ObjectID));
}

engine::Routine scr_giftAssign::uncover() {
    co_await engine::wait_seconds(uncover_delay);
    for (auto& picture : Starimg)
        if (picture && picture->object().name() == "D") {
            picture->set_enabled(false);
            break;
        }
}

engine::Routine scr_giftAssign::start_flight() {
    co_await engine::wait_seconds(flight_delay);
    // Until this is set, update() takes neither of its branches and the gift stays where it is.
    ScaleDown = true;
    if (!Starimg.empty() && Starimg.front()) posB = Starimg.front()->object().position();
    if (engine::Object* effect = world().find("prt")) effect->set_position(posB);
    game::play_sound_of(world(), "Drag");
}

void scr_giftAssign::update() {
    if (!reveal_ || !gift_kept_) return;
    engine::Transform& t = object().transform;
    if (t.scale.x > arrived_scale && ScaleDown) {
        // The entry moves with the chart's scroll, so the target is read every frame.
        if (!Starimg.empty() && Starimg.front()) posB = Starimg.front()->object().position();
        // At speed 3 and a frame of 0.02 s the gift covers 0.06 of the distance left. The clamp
        // keeps a frame longer than a third of a second from carrying it past the target.
        const float share = std::clamp(speed * world().clock().delta_time(), 0.0f, 1.0f);
        const engine::Vec3 at = object().position();
        object().set_position(at + (posB - at) * share);
        // The step is fixed per update, 0.03 at speed 3, so a scale of 1 would come down to the
        // arrival limit in about 33 updates.
        t.scale.x -= speed * 0.01f;
        t.scale.y -= speed * 0.01f;
    } else if (ScaleDown && !prtPlayed) {
        arrive();
    }
}

void scr_giftAssign::arrive() {
    // Called on landing and again by btn_back(). The flag makes the second call do nothing;
    // otherwise another star would light for the same win.
    if (prtPlayed || !reveal_) return;
    prtPlayed = true;
    engine::World& w = world();
    if (engine::ParticleSystem* effect = prt.get()) effect->play();
    game::play_sound_of(w, "ParticleSnd");
    auto first = [&](bool named_d, bool enabled) -> engine::SpriteRenderer* {
        for (auto& picture : Starimg)
            if (picture && (picture->object().name() == "D") == named_d &&
                picture->enabled() == enabled)
                return picture.get();
        return nullptr;
    };
    // After a full flight uncover() has already done this; when back is pressed within its delay,
    // the cover comes off here.
    if (engine::SpriteRenderer* cover = first(true, true)) cover->set_enabled(false);
    // A disabled picture not named "D" is an unlit star. When every star is lit, none is found and
    // nothing changes.
    if (engine::SpriteRenderer* star = first(false, false)) star->set_enabled(true);
    // Counted once, however often the reveal is seen and wherever a kill cuts it short.
    if (Player* store = rewards::toy_store(w)) rewards::count_gift(w, *store);
    start_routine(exit_step(), "exit_step");
}

engine::Routine scr_giftAssign::exit_step() {
    co_await engine::wait_seconds(exit_delay);
    engine::World& w = world();
    // A nonzero "spinad" skips the free turn and goes straight to the rating box.
    if (w.settings().get_int("spinad") != 0) {
        rateUs();
        co_return;
    }
    // One free turn per trip, offered only straight after the trip's own wheel: with a trip
    // still running (a visit through the gift door) the wheel scene would end that trip.
    if (w.find_any("level_ctrl")) co_return;
    if (engine::Object* panel = pnl_SpinAgain.get()) panel->set_active(true);
}

void scr_giftAssign::btn_back() {
    engine::World& w = world();
    // False when no gift was waiting, and also after a first press with one: that press opens the
    // rating box, the next one leaves.
    if (!gift_kept_) {
        w.scenes().load_async("Cart_Selection+MainLevel");
        return;
    }
    // Leaving before the gift has landed still puts the toy into the chart.
    arrive();
    // This has to follow arrive(), which may have started the routine just now.
    stop_routine("exit_step");  // the rating box is the way on now
    gift_kept_ = false;
    rewards::forget_gift(w);
    rateUs();
}

void scr_giftAssign::rateUs() {
    if (engine::Object* box = RateBox.get()) box->set_active(true);
}
