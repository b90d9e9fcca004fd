/*
 * Stands in for a screen and a sound device by bookkeeping alone. Starting a sound stores the
 * clock time at which it would end, and later queries compare that time with now_, so nothing has
 * to tick. The clock moves only when set_time sets it or a sprite warm-up adds its cost.
 */
#include "engine/backend/headless/headless_backend.h"

#include <algorithm>

namespace engine {

void HeadlessBackend::present(const DrawList& frame) {
    last_frame_ = frame;
    ++frames_;
}

SoundId HeadlessBackend::play_sound(const AudioClip& clip, float volume, bool loop) {
    played_.push_back({clip.path, now_, loop, volume});
    ++played_total_;
    // One entry is added per call, so dropping one is enough to hold the limit.
    if (played_.size() > played_kept) played_.pop_front();
    // Sounds that have ended are forgotten here, so the list holds only what may still play.
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [&](const Playing& p) { return p.ends <= now_; }),
                   playing_.end());
    SoundId id = next_id_++;
    // Clips of unknown length count as playing for one second.
    double length = clip.length_seconds > 0 ? clip.length_seconds : 1.0;
    // A 2 second clip started at 5 ends at 7; a loop's end lies beyond any real clock, so only
    // stop_sound ends it.
    playing_.push_back({id, loop ? 1e300 : now_ + length, volume});
    return id;
}

void HeadlessBackend::stop_sound(SoundId sound) {
    playing_.erase(std::remove_if(playing_.begin(), playing_.end(),
                                  [&](const Playing& p) { return p.id == sound; }),
                   playing_.end());
}

bool HeadlessBackend::is_sound_playing(SoundId sound) const {
    for (const auto& p : playing_)
        if (p.id == sound) return now_ < p.ends;
    return false;
}

void HeadlessBackend::pause_sounds(bool paused) {
    if (paused == sounds_paused()) return;
    if (paused) {
        paused_since_ = now_;
        return;
    }
    // Paused at 5 and resumed at 9, a sound due to end at 7 now ends at 11.
    for (auto& p : playing_) p.ends += now_ - paused_since_;
    // Negative means not paused, because 0 is a valid time for a pause to start.
    paused_since_ = -1;
}

void HeadlessBackend::set_sound_volume(SoundId sound, float volume) {
    for (auto& p : playing_)
        if (p.id == sound) p.volume = volume;
}

float HeadlessBackend::sound_volume(SoundId sound) const {
    for (const auto& p : playing_)
        if (p.id == sound && now_ < p.ends) return p.volume;
    return -1;
}

void HeadlessBackend::warm_up_sprite(const SpriteWarmUp& sprite) {
    warmed_.push_back({sprite, frames_});
    now_ += warm_up_seconds_;
}

}  // namespace engine
