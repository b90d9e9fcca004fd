#include "game/rewards/ToyNameVoice.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/rewards/toy_names.h"

ENGINE_REGISTER(ToyNameVoice)

void ToyNameVoice::describe(engine::ClassBuilder<ToyNameVoice>& c) {
    c.field("delay", &ToyNameVoice::delay);
}

void ToyNameVoice::start() {
    if (!world().settings().has_key("gift")) return;
    start_routine(enum_say(), "enum_say");
}

engine::Routine ToyNameVoice::enum_say() {
    co_await engine::wait_seconds(delay);
    engine::World& w = world();
    const std::string gift = w.settings().get_string("gift");
    const toy_names::ToyName* toy = toy_names::find(gift);
    if (!toy) {
        w.log().write("rewards: no name for the toy \"" + gift + "\"");
        co_return;
    }
    auto* source = object().get_component<engine::AudioSource>();
    if (!source) co_return;
    source->clip = w.assets().clip(toy->voice);
    source->play();
}
