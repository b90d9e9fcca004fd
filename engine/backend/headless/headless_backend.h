#pragma once
// The backend without a window: same frame loop, nothing shown or heard. It records what
// would have been played and keeps the last frame's draw list, for tests, bots and
// benchmarks.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/backend/backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
  public:
    struct PlayedSound {
        std::string clip;  // content path
        double time = 0;   // real seconds when it started
        bool loop = false;
        float volume = 1;
    };

    bool pump_events(Input&) override { return true; }
    Vec2 screen_size() const override { return screen_size_; }
    void set_screen_size(Vec2 size) { screen_size_ = size; }
    void present(const DrawList& frame) override;
    const DrawList& last_frame() const { return last_frame_; }
    int frames_presented() const { return frames_; }

    SoundId play_sound(const AudioClip& clip, float volume, bool loop) override;
    void stop_sound(SoundId sound) override;
    bool is_sound_playing(SoundId sound) const override;
    void set_sound_volume(SoundId sound, float volume) override;
    // Paused sounds keep playing for as long again as the pause lasted.
    void pause_sounds(bool paused) override;
    bool sounds_paused() const { return paused_since_ >= 0; }
    // The volume a playing sound has now (its start volume, or the last change); -1 when
    // the sound is not playing.
    float sound_volume(SoundId sound) const;
    // The newest sounds played, oldest first, at most `played_kept` of them: plenty for any
    // test's look back, and flat in memory however long a bot or benchmark runs.
    static constexpr std::size_t played_kept = 4096;
    const std::deque<PlayedSound>& played() const { return played_; }
    // Every sound ever played, for marking a place in the run.
    std::size_t played_total() const { return played_total_; }
    void clear_played() { played_.clear(); }
    // Sounds still tracked as playing (ended ones are dropped as new ones start).
    std::size_t sounds_tracked() const { return playing_.size(); }

    // Off unless a test turns it on: then background loads hand this backend their pictures
    // before switching, each one costs `seconds_each` of real time, and the first
    // `busy_answers` questions whether they are ready are answered "not yet".
    void set_sprite_warm_up(bool wanted, double seconds_each = 0, int busy_answers = 0) {
        warm_up_wanted_ = wanted;
        warm_up_seconds_ = seconds_each;
        warm_up_busy_answers_ = busy_answers;
    }
    bool wants_sprite_warm_up() const override { return warm_up_wanted_; }
    void warm_up_sprite(const SpriteWarmUp& sprite) override;
    bool sprites_warming() override { return warm_up_busy_answers_-- > 0; }
    struct WarmedSprite {
        SpriteWarmUp sprite;
        int frames_presented = 0;  // frames presented before it was handed over
    };
    const std::vector<WarmedSprite>& warmed() const { return warmed_; }

    double real_time() const override { return now_; }
    void set_time(double now) { now_ = now; }
    void vibrate() override { ++vibrations_; }
    int vibrations() const { return vibrations_; }

  private:
    struct Playing {
        SoundId id;
        double ends;  // never for loops
        float volume;
    };
    Vec2 screen_size_{1024, 768};
    DrawList last_frame_;
    int frames_ = 0;
    std::deque<PlayedSound> played_;
    std::size_t played_total_ = 0;
    std::vector<Playing> playing_;
    SoundId next_id_ = 1;
    double now_ = 0;
    double paused_since_ = -1;
    int vibrations_ = 0;
    bool warm_up_wanted_ = false;
    double warm_up_seconds_ = 0;
    int warm_up_busy_answers_ = 0;
    std::vector<WarmedSprite> warmed_;
};

}  // namespace engine
