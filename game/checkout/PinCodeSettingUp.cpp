/*
 * Drives a chain of presses: start gives each key below the pad a callback, and every counted
 * press comes back through key_accepted, which fills a box and asks EnterTheNextPin for another
 * key. start lights nothing, so the chain begins with a separate call to EnterTheNextPin. Once
 * _counter reaches pin_length the same call leads to the pad's "2" state instead. The remaining
 * handlers change scene objects found by name, and btn_cupen ends by loading "reward".
 */
#include "game/checkout/PinCodeSettingUp.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/particle_system.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "game/checkout/CorrectPinEnter.h"
#include "game/loading/LoadingScriptController.h"

ENGINE_REGISTER(PinCodeSettingUp)

void PinCodeSettingUp::describe(engine::ClassBuilder<PinCodeSettingUp>& c) {
    c.field("pinNumber", &PinCodeSettingUp::pinNumber);
    c.field("Hand1", &PinCodeSettingUp::Hand1);
    c.field("pinBoxes", &PinCodeSettingUp::pinBoxes);
    c.field("handFromKey", &PinCodeSettingUp::handFromKey);
    c.operation("EnterTheNextPin", &PinCodeSettingUp::EnterTheNextPin);
    c.operation("GetNextPinNumber", &PinCodeSettingUp::GetNextPinNumber);
    c.operation("fn_thankYou", &PinCodeSettingUp::fn_thankYou);
    c.operation("fn_shiver", &PinCodeSettingUp::fn_shiver);
    c.operation("btn_cupen", &PinCodeSettingUp::btn_cupen);
    c.operation("ActivateHandAn1", &PinCodeSettingUp::ActivateHandAn1);
    c.operation("ActivateHandAn2", &PinCodeSettingUp::ActivateHandAn2);
}

int PinCodeSettingUp::_counter = 0;

// The counter is static, so it outlives this pad and is shared by all pads; without the reset a
// new pad would carry on from the old count.
void PinCodeSettingUp::awake() {
    _counter = 0;
}

void PinCodeSettingUp::start() {
    _selfAn = object().get_component<engine::Animator>();
    // The keys keep a Ref that is tested on each press, not a bare this pointer. Only keys below
    // this object get the callback: a key listed in pinNumber but placed elsewhere gets none from
    // here.
    engine::Ref<PinCodeSettingUp> self(this);
    for (CorrectPinEnter* key : object().get_components_in_children<CorrectPinEnter>())
        key->on_accepted = [self] {
            if (PinCodeSettingUp* pad = self.get()) pad->key_accepted();
        };
    filled_ = 0;
    for (int k = 0; k < static_cast<int>(pinBoxes.size()); ++k) fill_box(k, false);
}

// filled_ is the index of the next empty box, so it is used before it is raised: the first press
// fills box 0, the fourth box 3.
void PinCodeSettingUp::key_accepted() {
    fill_box(filled_, true);
    ++filled_;
    EnterTheNextPin();
}

void PinCodeSettingUp::fill_box(int index, bool filled) {
    // A display with fewer boxes than the PIN has digits is allowed; presses past its end fill
    // nothing.
    if (index < 0 || index >= static_cast<int>(pinBoxes.size())) return;
    engine::Object* box = pinBoxes[static_cast<std::size_t>(index)].get();
    engine::Object* dot = box ? box->find_child("dot") : nullptr;
    if (!dot) return;
    if (auto* r = dot->get_component<engine::SpriteRenderer>()) r->set_enabled(filled);
}

void PinCodeSettingUp::point_hand_at(const engine::Object& key) {
    engine::Object* hand = Hand1.get();
    if (!hand) return;
    const engine::Vec3 at = key.position();
    // With the default offset, a key at (2, 1) puts the hand at (2, 0.45). The depth is the key's
    // own.
    hand->set_position({at.x + handFromKey.x, at.y + handFromKey.y, at.z});
}

// Takes five calls for a four-digit PIN: the opening one and one per press. The first four find
// _counter at 0 to 3 and ask for a key; the fifth finds 4 and starts the finish.
void PinCodeSettingUp::EnterTheNextPin() {
    if (_counter > pin_length - 1) {
        start_routine(WaitASec(), "WaitASec");
        return;
    }
    GetNextPinNumber();
    ++_counter;
}

void PinCodeSettingUp::GetNextPinNumber() {
    // A pad built with fewer keys draws among the keys it has; with none the PIN can never
    // be typed, so it counts as typed rather than leaving the child stuck.
    const int keys = std::min(drawn_keys, static_cast<int>(pinNumber.size()));
    if (keys == 0) {
        world().log().write("checkout: the PIN pad \"" + object().name() +
                            "\" has no keys; the PIN is taken as typed");
        // EnterTheNextPin still adds one after this return, giving 5, so a later call also takes
        // the finished branch.
        _counter = pin_length;
        start_routine(WaitASec(), "WaitASec");
        return;
    }
    // Earlier picks are not remembered, so the same key may come up twice in a row.
    const int pick = world().random().range(0, keys);
    engine::Object* key = pinNumber[static_cast<std::size_t>(pick)].get();
    CorrectPinEnter* pin = key ? key->get_component<CorrectPinEnter>() : nullptr;
    if (!pin) {
        world().log().write("checkout: PIN key " + std::to_string(pick) + " of \"" +
                            object().name() + "\" is missing");
        return;
    }
    pin->SetThePinCorrect();
    // The hand moves at once, while the key itself lights only after its light_delay.
    point_hand_at(*key);
}

// TouchAndContinueAn counts on this "2" having been played and skips its own, so the two must
// change together.
engine::Routine PinCodeSettingUp::WaitASec() {
    co_await engine::wait_seconds(complete_delay);
    if (engine::Animator* pad = _selfAn.get()) pad->play("2");
}

void PinCodeSettingUp::fn_thankYou() {
    if (engine::Object* light = world().find("Light"))
        if (auto* r = light->get_component<engine::SpriteRenderer>()) r->set_enabled(false);
    if (auto* voice = object().get_component<engine::AudioSource>()) voice->play();
}

void PinCodeSettingUp::fn_shiver() {
    engine::World& w = world();
    if (engine::Animator* pad = _selfAn.get()) pad->play("anim_mgsShiver");
    if (engine::Object* mask = w.find("bill mask")) mask->set_active(false);
    if (engine::Object* light_mask = w.find("LightMask"))
        if (auto* m = light_mask->get_component<engine::SpriteMask>()) m->set_enabled(false);
    // Only without the "exp" key is the hand hint put at the origin and shown.
    if (w.settings().has_key("exp")) return;
    if (engine::Object* hand = w.find("cartHand")) {
        hand->set_position({0, 0, 0});
        if (auto* r = hand->get_component<engine::SpriteRenderer>()) r->set_enabled(true);
    }
}

void PinCodeSettingUp::btn_cupen() {
    engine::World& w = world();
    if (engine::Object* cup = w.find("cupMask")) {
        if (auto* m = cup->get_component<engine::SpriteMask>()) m->set_enabled(true);
        engine::SpriteRenderer* picture = cup->get_component<engine::SpriteRenderer>();
        // Uses the cup's own renderer if it has one, otherwise the first found among its direct
        // children.
        for (int k = 0; !picture && k < cup->child_count(); ++k)
            picture = cup->child(k)->get_component<engine::SpriteRenderer>();
        if (picture) picture->set_enabled(true);
        if (auto* a = cup->get_component<engine::Animator>()) a->set_enabled(true);
    }
    start_routine(WaitAndLeave(), "WaitAndLeave");
    if (engine::Object* button = w.find("cupen")) button->set_active(false);
}

engine::Routine PinCodeSettingUp::WaitAndLeave() {
    engine::World& w = world();
    if (engine::Object* sparkles = w.find("prt_sys"))
        if (auto* p = sparkles->get_component<engine::ParticleSystem>()) p->play();
    if (engine::Object* claps = w.find("aud_clap"))
        if (auto* a = claps->get_component<engine::AudioSource>()) a->play();
    co_await engine::wait_seconds(leave_delay);
    // Through the scene's loader screen when it has one, so the child sees the wait.
    engine::World& here = world();
    // A negative index means the scene is not in the list. Then, or when the loader or its
    // controller is absent, the direct load below is used.
    const int reward = here.scenes().index_of("reward");
    if (engine::Object* loader = here.find_any("loader_screen"); loader && reward >= 0)
        if (auto* screen = loader->get_component<LoadingScriptController>()) {
            // The target is set before the screen is activated, so it is in place when the screen
            // starts working.
            screen->chl = reward;
            loader->set_active(true);
            co_return;
        }
    here.scenes().load_async("reward");
}

// The hand may still be inactive, so it is switched on before its state is played.
void PinCodeSettingUp::activate_hand(const char* state) {
    engine::Object* hand = Hand1.get();
    if (!hand) return;
    hand->set_active(true);
    if (auto* a = hand->get_component<engine::Animator>()) a->play(state);
}

void PinCodeSettingUp::ActivateHandAn1() {
    activate_hand("1");
}

void PinCodeSettingUp::ActivateHandAn2() {
    activate_hand("2");
}
