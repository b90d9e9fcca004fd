/*
 * Lets a grown-up change the volume of each kind of sound and switch the spoken guidance, and
 * mirrors the result on screen. No level is kept here: a change goes to engine::Audio, and
 * fn_refresh then reads it back, so bars and marks show what the audio service holds. VolumeUp and
 * VolumeDown share one path and differ only in the sign of the step.
 */
#include "game/title/ParentsCorner.h"

#include <cmath>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/title/OutsideLinks.h"

ENGINE_REGISTER(ParentsCorner)

void ParentsCorner::describe(engine::ClassBuilder<ParentsCorner>& c) {
    c.field("musicBar", &ParentsCorner::musicBar);
    c.field("effectsBar", &ParentsCorner::effectsBar);
    c.field("voiceBar", &ParentsCorner::voiceBar);
    c.field("guidanceOn", &ParentsCorner::guidanceOn);
    c.field("guidanceOff", &ParentsCorner::guidanceOff);
    c.field("effectsSample", &ParentsCorner::effectsSample);
    c.field("voiceSample", &ParentsCorner::voiceSample);
    c.field("rateButton", &ParentsCorner::rateButton);
    c.field("storePageButton", &ParentsCorner::storePageButton);
    c.operation("VolumeUp", &ParentsCorner::VolumeUp);
    c.operation("VolumeDown", &ParentsCorner::VolumeDown);
    c.operation("ToggleGuidance", &ParentsCorner::ToggleGuidance);
    c.operation("fn_refresh", &ParentsCorner::fn_refresh);
}

void ParentsCorner::on_enable() {
    fn_refresh();
}

void ParentsCorner::fn_refresh() {
    const auto& audio = world().service<engine::Audio>();
    auto fill = [&](const engine::Ref<engine::Image>& bar, engine::AudioCategory kind) {
        if (engine::Image* image = bar.get()) image->set_fill_amount(audio.category_volume(kind));
    };
    fill(musicBar, engine::AudioCategory::music);
    fill(effectsBar, engine::AudioCategory::effects);
    fill(voiceBar, engine::AudioCategory::voice);
    // The guidance marks follow the on/off switch of the voice category, not its volume, so a
    // voice bar at zero can still go with guidance shown as on.
    const bool guidance = audio.category_on(engine::AudioCategory::voice);
    if (engine::Object* o = guidanceOn.get()) o->set_active(guidance);
    if (engine::Object* o = guidanceOff.get()) o->set_active(!guidance);
    const auto& links = world().service<OutsideLinks>();
    if (engine::Object* o = rateButton.get())
        o->set_active(links.has_link(OutsideLinks::store_rating));
    if (engine::Object* o = storePageButton.get())
        o->set_active(links.has_link(OutsideLinks::store_page_ios));
}

void ParentsCorner::VolumeUp(std::string kind) {
    change(kind, step);
}

void ParentsCorner::VolumeDown(std::string kind) {
    change(kind, -step);
}

void ParentsCorner::change(const std::string& kind, float by) {
    engine::AudioCategory category{};
    // The kind arrives as plain text, so a misspelt one is logged and leaves levels, bars and
    // samples untouched.
    if (!engine::parse_audio_category(kind, category)) {
        world().log().write("ParentsCorner: unknown kind of sound \"" + kind + "\"");
        return;
    }
    auto& audio = world().service<engine::Audio>();
    // Whole steps, so five taps always reach silence however the level was stored.
    const float steps = std::round((audio.category_volume(category) + by) / step);
    // A stored level between steps lands on the grid with the first tap: 0.75 lowered by 0.2 is
    // 0.55, or 2.75 steps, which rounds to 3 and is set as 0.6.
    audio.set_category_volume(category, steps * step);
    fn_refresh();
    // The samples start after the new level is set, so that they are heard at it; music has no
    // sample here.
    if (category == engine::AudioCategory::effects)
        if (engine::AudioSource* s = effectsSample.get()) s->play();
    if (category == engine::AudioCategory::voice)
        if (engine::AudioSource* s = voiceSample.get()) s->play();
}

void ParentsCorner::ToggleGuidance() {
    auto& audio = world().service<engine::Audio>();
    audio.set_category_on(engine::AudioCategory::voice,
                          !audio.category_on(engine::AudioCategory::voice));
    fn_refresh();
    if (engine::AudioSource* s = voiceSample.get()) s->play();
}
