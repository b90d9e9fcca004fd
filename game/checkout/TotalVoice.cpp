/*
 * Looks the total up among the known amounts and plays the clip at the same position, or the
 * fallback when none matches.
 */
#include "game/checkout/TotalVoice.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(TotalVoice)

void TotalVoice::describe(engine::ClassBuilder<TotalVoice>& c) {
    c.field("amounts", &TotalVoice::amounts);
    c.field("clips", &TotalVoice::clips);
    c.field("fallback", &TotalVoice::fallback);
    c.operation("Speak", &TotalVoice::Speak);
}

void TotalVoice::Speak(int total) {
    const engine::AudioClip* line = fallback;
    // The shorter list sets the end, so an amount without a clip falls back. With amounts 15 and
    // 20, a total of 20 takes the second clip; if an amount is listed twice, the later clip wins.
    for (std::size_t k = 0; k < amounts.size() && k < clips.size(); ++k)
        if (amounts[k] == total) line = clips[k];
    if (line == fallback)
        world().log().write("checkout: no spoken line for a total of " + std::to_string(total));
    auto* source = object().get_component<engine::AudioSource>();
    if (!source || !line) return;
    source->clip = line;
    source->play();
}
