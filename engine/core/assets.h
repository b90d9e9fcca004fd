#pragma once
// The asset cache: sprites, sound clips and object templates by content path. Everything it
// hands out lives until the cache is destroyed, so plain const pointers stay valid.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/load_context.h"
#include "engine/render/sprite.h"

namespace engine {

class Log;

class Assets {
  public:
    Assets(std::filesystem::path content_root, Log& log);
    ~Assets();

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path full_path(std::string_view content_path) const;

    // nullptr, with one log line per path, when the file is missing or unreadable. Without
    // `report`, no log line: for callers that write a line of their own (the scene loader).
    const Sprite* sprite(std::string_view content_path, bool report = true);
    // A music clip whose file is still on its way (see set_content_arriving) is given all the
    // same, with no length: the audio plays it once the file is there.
    const AudioClip* clip(std::string_view content_path, bool report = true);
    // Whether more content is still to arrive (the browser's later package); unset: none is.
    void set_content_arriving(std::function<bool()> arriving) {
        content_arriving_ = std::move(arriving);
    }
    // `why`, when given, says what is wrong with a template that fails.
    const ObjectTemplate* object_template(std::string_view content_path, bool report = true,
                                          std::string* why = nullptr);
    // Every sprite of a folder of content/art/ (e.g. "art/cake/layers"), ordered by file
    // name, byte by byte (so "a10" comes before "a2": name files with zero-padded numbers).
    std::vector<const Sprite*> sprites_in_folder(std::string_view folder);

    std::optional<std::string> read_text(std::string_view content_path, std::string* error) const;

  private:
    // The kind of each clip that is not an effect, read once from audio/categories.txt.
    AudioCategory category_of_clip(std::string_view content_path);

    std::filesystem::path root_;
    Log& log_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
    std::optional<std::map<std::string, AudioCategory, std::less<>>> clip_categories_;
    std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates_;
    std::map<std::string, bool, std::less<>> reported_missing_;
    std::function<bool()> content_arriving_;
    void report_missing(std::string_view what, std::string_view path, std::string_view why,
                        bool report = true);
};

// Reads the width and height attributes of an SVG document (in px); {0, 0} when absent.
Vec2 svg_pixel_size(std::string_view svg_text);

}  // namespace engine
