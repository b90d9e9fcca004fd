#pragma once
// On screen the player shows where it touches: a drawn finger over the frame, its tip on the
// touch point. It sits between the world and the window's backend, so the game draws
// nothing of it and knows nothing of it.
#include "engine/backend/backend.h"

class Autoplayer;

class FingerOverlay : public engine::Backend {
  public:
    explicit FingerOverlay(engine::Backend& window) : window_(window) {}
    // The player to follow and the finger's picture; set once both exist.
    void follow(const Autoplayer* player, const engine::Sprite* finger) {
        player_ = player;
        finger_ = finger;
    }

    bool pump_events(engine::Input& input) override { return window_.pump_events(input); }
    engine::Vec2 screen_size() const override { return window_.screen_size(); }
    void present(const engine::DrawList& frame) override;
    // A scene's pictures are made while its loader shows, as in a game played by hand.
    bool wants_sprite_warm_up() const override { return window_.wants_sprite_warm_up(); }
    void warm_up_sprite(const engine::SpriteWarmUp& sprite) override {
        window_.warm_up_sprite(sprite);
    }
    bool sprites_warming() override { return window_.sprites_warming(); }
    engine::SoundId play_sound(const engine::AudioClip& clip, float volume, bool loop) override {
        return window_.play_sound(clip, volume, loop);
    }
    void stop_sound(engine::SoundId sound) override { window_.stop_sound(sound); }
    bool is_sound_playing(engine::SoundId sound) const override {
        return window_.is_sound_playing(sound);
    }
    void pause_sounds(bool paused) override { window_.pause_sounds(paused); }
    void set_sound_volume(engine::SoundId sound, float volume) override {
        window_.set_sound_volume(sound, volume);
    }
    double real_time() const override { return window_.real_time(); }
    void vibrate() override { window_.vibrate(); }
    void keep_screen_awake(bool on) override { window_.keep_screen_awake(on); }

  private:
    engine::Backend& window_;
    const Autoplayer* player_ = nullptr;
    const engine::Sprite* finger_ = nullptr;
    engine::DrawList with_finger_;  // kept, so its lists keep their room from frame to frame
};
