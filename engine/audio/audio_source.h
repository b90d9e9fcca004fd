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
#include <vector>

#include "engine/audio/audio_clip.h"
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
    explicit Audio(World& world) : Service(world) {}
    // Fires delayed plays whose game time has come.
    void after_update() override;

    // A sound not tied to a source (it cannot be stopped by a source); 0 when nothing plays.
    SoundId play_one_shot(const AudioClip& clip, float volume = 1);
    void stop(SoundId sound);
    bool is_playing(SoundId sound) const;

    void add(AudioSource& source);
    void remove(AudioSource& source);

  private:
    std::vector<Ref<AudioSource>> sources_;
};

}  // namespace engine
