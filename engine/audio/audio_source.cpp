#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"

namespace engine {

ENGINE_REGISTER(AudioSource)
void AudioSource::describe(ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip);
    c.field("volume", &AudioSource::volume);
    c.field("loop", &AudioSource::loop);
    c.field("play_on_awake", &AudioSource::play_on_awake);
    c.operation("play", &AudioSource::play);
    c.operation("play_delayed", &AudioSource::play_delayed);
    c.operation("stop", &AudioSource::stop);
}

void AudioSource::attached() {
    world().service<Audio>().add(*this);
}

void AudioSource::detached() {
    if (sound_) world().backend().stop_sound(sound_);
    sound_ = 0;
    pending_ = false;
    world().service<Audio>().remove(*this);
}

void AudioSource::on_enable() {
    if (play_on_awake) play();
}

void AudioSource::on_disable() {
    stop();
}

bool AudioSource::can_play() const {
    return clip && is_active_and_enabled();
}

void AudioSource::start_now() {
    if (sound_) world().backend().stop_sound(sound_);
    sound_ = world().backend().play_sound(*clip, volume, loop);
}

void AudioSource::play() {
    if (!can_play()) return;
    pending_ = false;
    start_now();
}

void AudioSource::play_delayed(float seconds) {
    if (!can_play()) return;
    if (seconds <= 0) return play();
    pending_ = true;
    due_ = world().clock().time() + seconds;
}

void AudioSource::stop() {
    pending_ = false;
    if (sound_) world().backend().stop_sound(sound_);
    sound_ = 0;
}

bool AudioSource::is_playing() const {
    return sound_ && world().backend().is_sound_playing(sound_);
}

void AudioSource::set_volume(float v) {
    volume = clamp01(v);
    if (sound_) world().backend().set_sound_volume(sound_, volume);
}

void Audio::after_update() {
    double now = world().clock().time();
    // Walk a copy: a play may run callbacks of the backend that add sources.
    std::vector<Ref<AudioSource>> due;
    for (auto& r : sources_)
        if (AudioSource* s = r.get())
            if (s->pending_ && s->due_ <= now + 1e-9) due.push_back(r);
    for (auto& r : due)
        if (AudioSource* s = r.get()) {
            s->pending_ = false;
            if (s->can_play()) s->start_now();
        }
}

SoundId Audio::play_one_shot(const AudioClip& clip, float volume) {
    return world().backend().play_sound(clip, volume, false);
}

void Audio::stop(SoundId sound) {
    world().backend().stop_sound(sound);
}
bool Audio::is_playing(SoundId sound) const {
    return sound && world().backend().is_sound_playing(sound);
}

void Audio::add(AudioSource& source) {
    sources_.emplace_back(&source);
}

void Audio::remove(AudioSource& source) {
    std::erase_if(sources_, [&](const Ref<AudioSource>& r) {
        AudioSource* s = r.get();
        return s == nullptr || s == &source;
    });
}

}  // namespace engine
