/*
 * Plays clips through SDL_mixer, with sounds on its channels and music on its single music stream.
 * play() returns a handle that joins a channel to a generation, and the calls that take a handle
 * resolve it through channel_of(), so a handle whose channel has been reused does nothing. Decoded
 * sounds are kept by path under a byte budget. Music whose file is not there yet is remembered,
 * and start_arrived_music() has to be called for it to begin.
 */
#include "engine/backend/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include <SDL.h>

namespace engine {
namespace {

// A handle packs the channel (plus one, so no handle is 0) under the channel's generation.
constexpr int channel_bits = 10;
// The low 10 bits hold the channel plus one and the upper 22 the generation: channel 3 at
// generation 5 is 5 x 1024 + 4 = 5124.
constexpr std::uint32_t channel_mask = (1u << channel_bits) - 1;
// Generations are masked wherever they are raised, since a count past 22 bits could never equal
// the one read back from a handle.
constexpr std::uint32_t generation_mask = (1u << (32 - channel_bits)) - 1;

// The music's channel: past every mixer channel there can be.
constexpr int music_channel = SdlAudio::most_channels;

int mixer_volume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path content_root, LogFunction log,
                   std::size_t decoded_budget_bytes)
    : content_root_(std::move(content_root)),
      log_(std::move(log)),
      decoded_budget_bytes_(decoded_budget_bytes) {
    static_assert(music_channel + 1 <= static_cast<int>(channel_mask));
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (log_) log_(std::string("audio: no device, running silent (") + SDL_GetError() + ")");
        return;
    }
    // Kept apart from open_ so that the destructor shuts the subsystem down even when no device
    // could be opened.
    subsystem_started_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (log_) log_(std::string("audio: no device, running silent (") + Mix_GetError() + ")");
        return;
    }
    open_ = true;
    generations_.assign(static_cast<std::size_t>(Mix_AllocateChannels(first_channel_count)), 0);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [path, sound] : chunks_)
            if (sound.chunk != nullptr) Mix_FreeChunk(sound.chunk);
        for (auto& [path, music] : musics_)
            if (music != nullptr) Mix_FreeMusic(music);
        Mix_CloseAudio();
    }
    if (subsystem_started_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::log_once(const std::string& key, const std::string& line) {
    // An entry without a chunk marks the path as failed: chunk_for() then finds it and returns
    // nullptr with no second try at the file and no second line.
    if (chunks_.emplace(key, DecodedSound{}).second && log_) log_(line);
}

Mix_Chunk* SdlAudio::chunk_for(const AudioClip& clip) {
    auto found = chunks_.find(clip.path);
    if (found != chunks_.end()) {
        found->second.last_played = ++plays_;
        return found->second.chunk;
    }
    const std::filesystem::path file = content_root_ / clip.path;
    SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
    if (stream == nullptr) {
        log_once(clip.path, "audio: [" + clip.path + "] cannot read the file");
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (chunk == nullptr) {
        log_once(clip.path, "audio: [" + clip.path + "] cannot load the sound: " + Mix_GetError());
        return nullptr;
    }
    chunks_.emplace(clip.path, DecodedSound{chunk, ++plays_});
    decoded_bytes_ += chunk->alen;
    // The new chunk is passed along because it is on no channel yet and would otherwise look idle.
    if (decoded_bytes_ > decoded_budget_bytes_) free_sounds_over_budget(chunk);
    return chunk;
}

void SdlAudio::free_sounds_over_budget(const Mix_Chunk* about_to_play) {
    // Only when a new sound is decoded past the budget: a scan of the few hundred kept.
    std::vector<const Mix_Chunk*> sounding{about_to_play};
    // A paused channel still counts as playing, so its chunk is kept as well.
    for (int channel = 0; channel < channel_count(); ++channel)
        if (Mix_Playing(channel) != 0) sounding.push_back(Mix_GetChunk(channel));
    std::vector<std::pair<std::uint64_t, std::string>> idle;  // last played, path
    for (const auto& [path, sound] : chunks_)
        if (sound.chunk != nullptr &&
            std::find(sounding.begin(), sounding.end(), sound.chunk) == sounding.end())
            idle.emplace_back(sound.last_played, path);
    std::sort(idle.begin(), idle.end());
    // Oldest first: with a budget of 100, 130 held and idle sounds of 20, 15 and 40, the first two
    // go and 95 is left. If too little is idle, the total stays over budget.
    for (const auto& [last_played, path] : idle) {
        if (decoded_bytes_ <= decoded_budget_bytes_) break;
        const auto found = chunks_.find(path);
        decoded_bytes_ -= found->second.chunk->alen;
        Mix_FreeChunk(found->second.chunk);
        chunks_.erase(found);
    }
}

Mix_Music* SdlAudio::music_for(const std::string& path) {
    auto found = musics_.find(path);
    if (found != musics_.end()) return found->second;
    Mix_Music* music = Mix_LoadMUS((content_root_ / path).string().c_str());
    if (music == nullptr && log_)
        log_("audio: [" + path + "] cannot load the music: " + Mix_GetError());
    // A failed load is kept as nullptr too, so it is logged once and not tried again.
    musics_.emplace(path, music);
    return music;
}

SdlAudio::SoundHandle SdlAudio::play_music(const AudioClip& clip, float volume, bool loop) {
    std::error_code ec;
    music_waiting_ =
        !musics_.contains(clip.path) && !std::filesystem::exists(content_root_ / clip.path, ec);
    if (music_waiting_) {
        // Only a clip of content still on its way comes here without its file (see Assets).
        Mix_HaltMusic();
        waiting_music_path_ = clip.path;
        waiting_music_volume_ = volume;
        waiting_music_loops_ = loop;
        // The handle is valid before anything sounds; raising the generation makes the one for the
        // halted music stale.
        music_generation_ = (music_generation_ + 1) & generation_mask;
        return (music_generation_ << channel_bits) | static_cast<std::uint32_t>(music_channel + 1);
    }
    Mix_Music* music = music_for(clip.path);
    // Here 1 means once, while Mix_PlayChannel counts repeats and takes 0 for once.
    if (music == nullptr || Mix_PlayMusic(music, loop ? -1 : 1) != 0) return 0;
    Mix_VolumeMusic(mixer_volume(volume));
    music_generation_ = (music_generation_ + 1) & generation_mask;
    return (music_generation_ << channel_bits) | static_cast<std::uint32_t>(music_channel + 1);
}

SdlAudio::SoundHandle SdlAudio::play(const AudioClip& clip, float volume, bool loop) {
    if (!open_) return 0;
    if (clip.category == AudioCategory::music) return play_music(clip, volume, loop);
    Mix_Chunk* chunk = chunk_for(clip);
    if (chunk == nullptr) return 0;

    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && channel_count() < most_channels) {
        // Every channel is busy: make room rather than drop the sound.
        const int grown = std::min(channel_count() * 2, most_channels);
        generations_.resize(static_cast<std::size_t>(Mix_AllocateChannels(grown)), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0 || channel >= channel_count()) return 0;
    // A channel keeps the volume of the sound before, so it is set at each start.
    Mix_Volume(channel, mixer_volume(volume));

    std::uint32_t& generation = generations_[static_cast<std::size_t>(channel)];
    generation = (generation + 1) & generation_mask;
    return (generation << channel_bits) | static_cast<std::uint32_t>(channel + 1);
}

// A handle resolves until its channel is given to a newer sound, even after its own has ended;
// is_playing() asks the mixer about that. Music is tested before the range check, as its channel
// lies past the mixer's.
int SdlAudio::channel_of(SoundHandle sound) const {
    if (!open_ || sound == 0) return -1;
    const int channel = static_cast<int>(sound & channel_mask) - 1;
    const std::uint32_t generation = sound >> channel_bits;
    if (channel == music_channel) return music_generation_ == generation ? channel : -1;
    if (channel < 0 || channel >= channel_count()) return -1;
    if (generations_[static_cast<std::size_t>(channel)] != generation) return -1;
    return channel;
}

void SdlAudio::start_arrived_music() {
    if (!music_waiting_) return;
    std::error_code ec;
    if (!std::filesystem::exists(content_root_ / waiting_music_path_, ec)) return;
    // Cleared before loading, so a file that cannot be played is not tried at each call. The
    // handle given out by play_music() goes on working, as the generation is not raised.
    music_waiting_ = false;
    Mix_Music* music = music_for(waiting_music_path_);
    if (music == nullptr || Mix_PlayMusic(music, waiting_music_loops_ ? -1 : 1) != 0) return;
    Mix_VolumeMusic(mixer_volume(waiting_music_volume_));
    // pause_all() had no arrived music to hold, so the pause is applied now.
    if (paused_) Mix_PauseMusic();
}

void SdlAudio::stop(SoundHandle sound) {
    const int channel = channel_of(sound);
    if (channel == music_channel) {
        // Without this, music still waiting for its file would start after being stopped.
        music_waiting_ = false;
        Mix_HaltMusic();
    } else if (channel >= 0)
        Mix_HaltChannel(channel);
}

bool SdlAudio::is_playing(SoundHandle sound) const {
    const int channel = channel_of(sound);
    if (channel == music_channel) return music_waiting_ || Mix_PlayingMusic() != 0;
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudio::pause_all(bool paused) {
    if (!open_) return;
    paused_ = paused;
    // A sound started while the others wait takes a free channel and plays.
    if (paused) {
        Mix_Pause(-1);
        Mix_PauseMusic();
    } else {
        Mix_Resume(-1);
        Mix_ResumeMusic();
    }
}

void SdlAudio::set_volume(SoundHandle sound, float volume) {
    const int channel = channel_of(sound);
    if (channel == music_channel) {
        // Kept for music still waiting, which start_arrived_music() starts at this volume.
        waiting_music_volume_ = volume;
        Mix_VolumeMusic(mixer_volume(volume));
    } else if (channel >= 0)
        Mix_Volume(channel, mixer_volume(volume));
}

}  // namespace engine
