#pragma once
// The music steps back while a voice speaks: a child must hear the line, and the tune should
// not stop dead under it. The level falls quickly when a line starts and comes back slowly
// after it ends, so short gaps between two lines do not make the music pump.
namespace engine {

class MusicDucking {
  public:
    static constexpr float ducked = 0.3f;          // about -10 dB under a voice
    static constexpr float fall_seconds = 0.15f;   // from full to ducked
    static constexpr float return_seconds = 0.8f;  // from ducked back to full

    // Moves the level one frame of `seconds` toward where it belongs; true when it moved.
    bool update(bool voice_playing, float seconds);
    float level() const { return level_; }

  private:
    float level_ = 1;
};

}  // namespace engine
