#pragma once
// Sound effects and voice lines through SDL_mixer. Each playing sound holds a mixer channel;
// its id carries the channel's generation, so an id kept after its sound ended can never
// stop or change a newer sound that reuses the channel. Music is streamed from its file
// instead (a minute of it decoded whole would take megabytes and a pause at the scene's
// start): one piece at a time, on a channel of its own, a new piece replacing the last.
// Sounds are decoded whole when first played and kept for the next time, up to a budget:
// the game has some four minutes of voice and effects, 45 MB decoded, of which a scene
// replays only a few. Past the budget the longest unplayed go, never one that sounds now.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/audio_clip.h"

namespace engine {

class SdlAudio {
  public:
    using LogFunction = std::function<void(const std::string&)>;
    using SoundHandle = std::uint32_t;  // 0: no sound
    static constexpr int first_channel_count = 32;
    static constexpr int most_channels = 512;
    // About 24 s of sound at the mixer's 44.1 kHz stereo: more than any scene replays.
    static constexpr std::size_t default_decoded_budget_bytes = std::size_t{4} << 20;

    SdlAudio(std::filesystem::path content_root, LogFunction log,
             std::size_t decoded_budget_bytes = default_decoded_budget_bytes);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool has_device() const { return open_; }
    SoundHandle play(const AudioClip& clip, float volume, bool loop);
    void stop(SoundHandle sound);
    bool is_playing(SoundHandle sound) const;
    void set_volume(SoundHandle sound, float volume);
    void pause_all(bool paused);
    // Starts the music asked for before its file had arrived, once it is there. Every frame:
    // only a flag to look at while no music waits.
    void start_arrived_music();
    // Whether a piece of music sounds now (not while it waits for its file).
    bool music_sounding() const { return open_ && !music_waiting_ && Mix_PlayingMusic() != 0; }
    int channel_count() const { return static_cast<int>(generations_.size()); }
    std::size_t decoded_bytes() const { return decoded_bytes_; }  // sounds kept decoded
    bool keeps_decoded(const std::string& path) const {
        const auto found = chunks_.find(path);
        return found != chunks_.end() && found->second.chunk != nullptr;
    }

  private:
    Mix_Chunk* chunk_for(const AudioClip& clip);
    Mix_Music* music_for(const std::string& path);
    SoundHandle play_music(const AudioClip& clip, float volume, bool loop);
    int channel_of(SoundHandle sound) const;  // -1 when the sound is over or never was
    void log_once(const std::string& key, const std::string& line);
    void free_sounds_over_budget(const Mix_Chunk* about_to_play);

    struct DecodedSound {
        Mix_Chunk* chunk = nullptr;  // nullptr: the file cannot be played
        std::uint64_t last_played = 0;
    };

    std::filesystem::path content_root_;
    LogFunction log_;
    bool subsystem_started_ = false;
    bool open_ = false;
    std::unordered_map<std::string, DecodedSound> chunks_;
    std::unordered_map<std::string, Mix_Music*> musics_;  // nullptr: the file cannot be played
    std::size_t decoded_budget_bytes_;
    std::size_t decoded_bytes_ = 0;
    std::uint64_t plays_ = 0;  // counts every sound started, to order them by last play
    std::vector<std::uint32_t> generations_;  // per channel
    std::uint32_t music_generation_ = 0;
    // The music asked for whose file had not arrived (the browser fetches it after the first
    // frame): its handle is given out, and it starts when the file is there.
    bool music_waiting_ = false;
    std::string waiting_music_path_;
    float waiting_music_volume_ = 1;
    bool waiting_music_loops_ = false;
    bool paused_ = false;
};

}  // namespace engine
