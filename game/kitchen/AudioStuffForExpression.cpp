/*
 * Picks a random clip on each StartCourt and puts it into the audio source without playing it. A
 * second call during the routine's wait is not held back and simply replaces the clip.
 */
#include "game/kitchen/AudioStuffForExpression.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(AudioStuffForExpression)

void AudioStuffForExpression::describe(engine::ClassBuilder<AudioStuffForExpression>& c) {
    c.field("Expression", &AudioStuffForExpression::Expression);
    c.field("_audioSource", &AudioStuffForExpression::_audioSource);
    c.operation("StartCourt", &AudioStuffForExpression::StartCourt);
    c.operation("StopCourt", &AudioStuffForExpression::StopCourt);
}

void AudioStuffForExpression::StartCourt() {
    start_routine(expression(), "expression");
}

engine::Routine AudioStuffForExpression::expression() {
    if (Expression.empty()) {
        world().log().write("kitchen: AudioStuffForExpression: no Expression clips");
        co_return;
    }
    // The empty list has already returned, so at least one index exists; the upper end must be
    // left out, as three clips allow 0 to 2.
    const int pick = world().random().range(0, static_cast<int>(Expression.size()));
    if (_audioSource) _audioSource->clip = Expression[static_cast<std::size_t>(pick)];
    co_await engine::wait_seconds(2);
}
