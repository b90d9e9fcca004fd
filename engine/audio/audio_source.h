#pragma once
// Sound sources. An AudioSource plays its clip through the Audio service, which asks the
// backend to play and keeps the ids:
//
//   auto* source = object.get_component<engine::AudioSource>();
//   source->play();               // now
//   source->play_delayed(0.5f);   // after half a second of game time
//   source->stop();               // also cancels a pending delayed play
//
// A disabled source, or one on an inactive object, stays silent (nothing logged). Disabling
// or destroying a source stops its sound.
//
// The mix: what the backend hears is the source's volume times the volume of its clip's kind
// (music, effects, voice), and nothing while that kind or the whole sound is switched off.
// The mix is kept in the stored settings and read back when the world starts:
//
//   audio.set_category_volume(engine::AudioCategory::music, 0.4f);  // playing music too
//   audio.set_sound_on(false);                                       // everything silent
//
// Every kind is also played at `headroom`: the clips are made to one loudness each (speech
// the loudest), and a voice, the music and an effect at their peaks together must still fit
// under full scale. While a voice line plays, music sources duck (see MusicDucking).
#include <array>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/music_ducking.h"
#include "engine/backend/backend.h"
#include "engine/core/component.h"
#include "engine/core/service.h"

namespace engine {

class AudioSource : public Component {
    ENGINE_CLASS(AudioSource)
  public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool play_on_awake = false;  // plays each time the source becomes enabled

    void play();
    void play_delayed(float seconds);
    void stop();
    // True while the backend sounds this source's clip.
    bool is_playing() const;
    // True while a delayed play waits.
    bool is_pending() const { return pending_; }
    void set_volume(float v);
    // The backend's id of the sound now playing; 0 when silent.
    SoundId sound_id() const { return sound_; }

    void attached() override;
    void detached() override;
    void on_enable() override;
    void on_disable() override;

  private:
    friend class Audio;
    bool can_play() const;
    void start_now();
    SoundId sound_ = 0;
    bool pending_ = false;
    double due_ = 0;  // game time of the pending play
};

class Audio : public Service {
  public:
    explicit Audio(World& world) : Service(world) { load_mix(); }
    ServiceOrder order() const override { return ServiceOrder::audio; }
    // Fires delayed plays whose game time has come, and ducks the music under voices.
    void after_update() override;
    static constexpr float headroom = 0.5f;  // -6 dB

    // A sound not tied to a source (it cannot be stopped by a source); 0 when nothing plays.
    SoundId play_one_shot(const AudioClip& clip, float volume = 1);
    void stop(SoundId sound);
    bool is_playing(SoundId sound) const;

    void add(AudioSource& source);
    void remove(AudioSource& source);

    float category_volume(AudioCategory category) const;
    void set_category_volume(AudioCategory category, float volume);
    bool category_on(AudioCategory category) const;
    void set_category_on(AudioCategory category, bool on);
    bool sound_on() const { return sound_on_; }
    void set_sound_on(bool on);
    // The volume the backend gets for a clip played at `volume`.
    float mixed_volume(const AudioClip& clip, float volume) const;
    // 1, or less while a voice line plays: the share of their volume music sources get now.
    float music_level() const { return ducking_.level(); }
    // True while no voice line and no lasting effect sounds, as of the last frame: music,
    // looping effects (ambience) and blips shorter than `lasting_effect_seconds` (taps,
    // pulses) do not count, a wheel's turn or a printer's run does.
    bool quiet() const { return sounding_.empty(); }
    static constexpr float lasting_effect_seconds = 1;

    // Stored-settings keys of the mix.
    static std::string volume_key(AudioCategory category);
    static std::string on_key(AudioCategory category);
    static constexpr const char* sound_on_key = "audio_sound_on";

  private:
    friend class AudioSource;
    void load_mix();
    void apply_mix();
    // Remembers a sound that is not music: voices duck the music while they play.
    void started(const AudioClip& clip, SoundId sound, bool loop);
    MusicDucking ducking_;
    struct Sounding {
        SoundId sound;
        bool voice;
    };
    std::vector<Sounding> sounding_;  // voices and effects that may still play
    std::vector<Ref<AudioSource>> sources_;
    std::array<float, audio_category_count> volumes_{1, 1, 1};
    std::array<bool, audio_category_count> on_{true, true, true};
    bool sound_on_ = true;
};

}  // namespace engine
