/*
 * Runs a key through one cycle: SetThePinCorrect starts a short wait, WaitASec lights the key, and
 * AcceptThisPin takes one press, puts the light out and calls on_accepted. _correctPin carries the
 * state between them, so a press before the light comes on, or a second one after it, does
 * nothing.
 */
#include "game/checkout/CorrectPinEnter.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(CorrectPinEnter)

void CorrectPinEnter::describe(engine::ClassBuilder<CorrectPinEnter>& c) {
    c.field("sfxClip", &CorrectPinEnter::sfxClip);
    c.field("vocalClip", &CorrectPinEnter::vocalClip);
    c.operation("AcceptThisPin", &CorrectPinEnter::AcceptThisPin);
    c.operation("SetThePinCorrect", &CorrectPinEnter::SetThePinCorrect);
}

void CorrectPinEnter::start() {
    engine::World& w = world();
    if (engine::Object* o = w.find("SFX_1")) _sfxSource = o->get_component<engine::AudioSource>();
    if (engine::Object* o = w.find("SFX VOCAL"))
        _vocalSource = o->get_component<engine::AudioSource>();
    _animator = object().get_component<engine::Animator>();
}

// The clip is set on every call because the source is found by name in the scene and may hold
// another one. A null source stays silent.
void CorrectPinEnter::PlayAudio(engine::AudioSource* As, const engine::AudioClip* ac) {
    if (!As) return;
    As->clip = ac;
    As->play();
}

void CorrectPinEnter::AcceptThisPin() {
    if (!_correctPin) return;
    PlayAudio(_sfxSource.get(), sfxClip);
    PlayAudio(_vocalSource.get(), vocalClip);
    if (engine::Animator* a = _animator.get()) a->play("idle");
    // Cleared first: the pad may light this very key again at once.
    _correctPin = false;
    // Empty until a pad fills it in, and calling an empty std::function throws.
    if (on_accepted) on_accepted();
}

void CorrectPinEnter::SetThePinCorrect() {
    // Picked again before the last light came on: one light, 0.3 s after the latest pick.
    stop_routine("WaitASec");
    start_routine(WaitASec(), "WaitASec");
}

engine::Routine CorrectPinEnter::WaitASec() {
    co_await engine::wait_seconds(light_delay);
    _correctPin = true;
    if (engine::Animator* a = _animator.get()) a->play("waiting");
}
