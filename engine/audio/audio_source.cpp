/*
 * Plays sounds owned by sources as well as one-shots, and works out the volume the backend gets. A
 * source starts at once through start_now() or marks itself pending; Audio::after_update() later
 * starts the due ones, drops finished sounds from sounding_ and lets a remaining voice lower the
 * music level. Sources join the service's list in attached() and leave it in detached(); delayed
 * plays and volume changes both walk that list.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/storage/settings.h"

namespace engine {

namespace {
// Indexed by the enum's value, so the order must match AudioCategory. The words are also part of
// the stored settings keys: renaming one loses the volume saved under it.
constexpr std::array<std::string_view, audio_category_count> category_names{"effects", "music",
                                                                            "voice"};
std::size_t index_of(AudioCategory category) {
    return static_cast<std::size_t>(category);
}
}  // namespace

std::string_view audio_category_name(AudioCategory category) {
    return category_names[index_of(category)];
}

bool parse_audio_category(std::string_view word, AudioCategory& category) {
    for (std::size_t i = 0; i < category_names.size(); ++i)
        if (category_names[i] == word) {
            category = static_cast<AudioCategory>(i);
            return true;
        }
    return false;
}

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

// Callers check can_play() first, since the clip is dereferenced here. The old sound is stopped
// before its id is overwritten; otherwise it would play on with no id left to stop it.
void AudioSource::start_now() {
    if (sound_) world().backend().stop_sound(sound_);
    Audio& audio = world().service<Audio>();
    sound_ = world().backend().play_sound(*clip, audio.mixed_volume(*clip, volume), loop);
    audio.started(*clip, sound_, loop);
}

void AudioSource::play() {
    if (!can_play()) return;
    // A direct play replaces a waiting delayed one, which would otherwise restart the clip when it
    // came due.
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

// Writing the `volume` field directly skips the push to the backend, so a sounding clip keeps its
// level until the next apply_mix() or start.
void AudioSource::set_volume(float v) {
    volume = clamp01(v);
    if (sound_ && clip)
        world().backend().set_sound_volume(sound_,
                                           world().service<Audio>().mixed_volume(*clip, volume));
}

void Audio::after_update() {
    double now = world().clock().time();
    // Walk a copy: a play may run callbacks of the backend that add sources.
    std::vector<Ref<AudioSource>> due;
    // The tolerance absorbs rounding: a play due at 0.5 fires at a clock reading of 0.4999999995
    // instead of an update later.
    for (auto& r : sources_)
        if (AudioSource* s = r.get())
            if (s->pending_ && s->due_ <= now + 1e-9) due.push_back(r);
    for (auto& r : due)
        if (AudioSource* s = r.get()) {
            // Cleared even when can_play() then fails, so a source that lost its clip drops the
            // play instead of retrying every update.
            s->pending_ = false;
            if (s->can_play()) s->start_now();
        }

    Backend& backend = world().backend();
    // Finished sounds go before the voice check, so the music starts to return in the same update
    // that finds the line over.
    std::erase_if(sounding_, [&](const Sounding& s) { return !backend.is_sound_playing(s.sound); });
    const bool voice =
        std::any_of(sounding_.begin(), sounding_.end(), [](const Sounding& s) { return s.voice; });
    // Real time: a paused game still speaks, and the music must come back after it.
    if (ducking_.update(voice, world().clock().unscaled_delta_time())) apply_mix();
}

SoundId Audio::play_one_shot(const AudioClip& clip, float volume) {
    const SoundId sound = world().backend().play_sound(clip, mixed_volume(clip, volume), false);
    started(clip, sound, false);
    return sound;
}

// A non-looping effect of 1 second is recorded, one of 0.9 is not; a voice is recorded at any
// length. Id 0 means nothing plays and is skipped.
void Audio::started(const AudioClip& clip, SoundId sound, bool loop) {
    const bool voice = clip.category == AudioCategory::voice;
    const bool lasting = clip.category == AudioCategory::effects && !loop &&
                         clip.length_seconds >= lasting_effect_seconds;
    if (sound && (voice || lasting)) sounding_.push_back({sound, voice});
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

namespace engine {

std::string Audio::volume_key(AudioCategory category) {
    return "audio_" + std::string(audio_category_name(category)) + "_volume";
}

std::string Audio::on_key(AudioCategory category) {
    return "audio_" + std::string(audio_category_name(category)) + "_on";
}

// Settings not yet stored fall back to 1: full volume, everything on.
void Audio::load_mix() {
    const Settings& settings = world().settings();
    for (std::size_t i = 0; i < volumes_.size(); ++i) {
        auto category = static_cast<AudioCategory>(i);
        volumes_[i] = clamp01(settings.get_float(volume_key(category), 1));
        on_[i] = settings.get_int(on_key(category), 1) != 0;
    }
    sound_on_ = settings.get_int(sound_on_key, 1) != 0;
}

float Audio::category_volume(AudioCategory category) const {
    return volumes_[index_of(category)];
}

void Audio::set_category_volume(AudioCategory category, float volume) {
    volumes_[index_of(category)] = clamp01(volume);
    world().settings().set_float(volume_key(category), volumes_[index_of(category)]);
    apply_mix();
}

bool Audio::category_on(AudioCategory category) const {
    return on_[index_of(category)];
}

void Audio::set_category_on(AudioCategory category, bool on) {
    on_[index_of(category)] = on;
    world().settings().set_int(on_key(category), on ? 1 : 0);
    apply_mix();
}

void Audio::set_sound_on(bool on) {
    sound_on_ = on;
    world().settings().set_int(sound_on_key, on ? 1 : 0);
    apply_mix();
}

// Music at 0.4 from a source at volume 1 gives 1 * 0.4 * 0.5 = 0.2, and 0.06 once a voice has
// ducked it to 0.3. Switched-off sounds get volume 0 but are not stopped, so a looping tune is
// heard again when its kind is switched back on.
float Audio::mixed_volume(const AudioClip& clip, float volume) const {
    const std::size_t i = index_of(clip.category);
    if (!sound_on_ || !on_[i]) return 0;
    const float ducked = clip.category == AudioCategory::music ? ducking_.level() : 1;
    return clamp01(volume) * volumes_[i] * ducked * headroom;
}

void Audio::apply_mix() {
    // Sounds already playing change at once, not only the next ones.
    for (auto& r : sources_)
        if (AudioSource* s = r.get())
            if (s->sound_ && s->clip)
                world().backend().set_sound_volume(s->sound_, mixed_volume(*s->clip, s->volume));
}

}  // namespace engine
