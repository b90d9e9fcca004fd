#pragma once
// The one interface of the two backends: `headless` (tests, bots, benchmarks) and `sdl`
// (window, renderer, sound, touch and mouse). The world never includes a backend header;
// the program owns a backend and passes frames between it and the world.
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"

namespace engine {

using SoundId = std::uint32_t;  // 0 means "no sound"

// A picture a scene about to start will show, at about this size on screen in pixels.
struct SpriteWarmUp {
    const Sprite* sprite = nullptr;
    Vec2 pixel_size;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // Start of a frame: queue the input events that arrived since the last frame.
    // Returns false once the user asked to close the game.
    virtual bool pump_events(Input& input) = 0;
    // Screen size in pixels.
    virtual Vec2 screen_size() const = 0;
    // End of a frame's draw phase: show the frame.
    virtual void present(const DrawList& frame) = 0;
    // Whether pictures cost enough to prepare that a background load should hand them over
    // before its switch (warm_up_sprite), a few each frame while the loader still shows.
    virtual bool wants_sprite_warm_up() const { return false; }
    virtual void warm_up_sprite(const SpriteWarmUp&) {}
    // True while pictures handed over are still being made elsewhere (a worker thread); the
    // load waits for them, a bounded number of frames, before it switches.
    virtual bool sprites_warming() { return false; }

    // Sound. A clip that cannot be played yields 0; stopping 0 does nothing.
    virtual SoundId play_sound(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void stop_sound(SoundId sound) = 0;
    virtual bool is_sound_playing(SoundId sound) const = 0;
    virtual void set_sound_volume(SoundId sound, float volume) = 0;
    // Pauses every sound playing now where it is, or resumes them; sounds started while
    // paused play.
    virtual void pause_sounds(bool paused) = 0;

    // Seconds since the backend started, from a monotonic clock.
    virtual double real_time() const = 0;
    virtual void vibrate() {}
    virtual void keep_screen_awake(bool) {}
};

}  // namespace engine
