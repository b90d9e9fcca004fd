/*
 * Loads sprites, sound clips and object templates on first request and keeps them by content path.
 * A lookup tries its map first, then reads the file through read_text(), checks it and stores a
 * heap object, whose address stays the same as the map grows. A failed load is not cached, so the
 * next request reads the file again, while report_missing() keeps the log from repeating itself.
 * Clips also take a category from a table that is read when the first uncached clip is asked for.
 */
#include "engine/core/assets.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/audio/ogg_length.h"
#include "engine/audio/wav_length.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_text.h"

namespace engine {

namespace fs = std::filesystem;

Assets::Assets(fs::path content_root, Log& log) : root_(std::move(content_root)), log_(log) {}
Assets::~Assets() = default;

fs::path Assets::full_path(std::string_view content_path) const {
    return root_ / fs::path(std::string(content_path));
}

std::optional<std::string> Assets::read_text(std::string_view content_path,
                                             std::string* error) const {
    // The system's reason ("No such file or directory", "is a folder"), and no wait on a
    // pipe where a file should be.
    ReadError why;
    auto text = read_file(full_path(content_path), &why);
    if (!text && error) *error = why.doing + ": " + why.reason;
    return text;
}

void Assets::report_missing(std::string_view what, std::string_view path, std::string_view why,
                            bool report) {
    // Leaves before the path is marked as reported, so a quiet request does not use up the log
    // line of a later one that wants it.
    if (!report) return;
    // The kind is part of the key: a path that fails both as a sprite and as a clip gets a line
    // for each.
    std::string key = std::string(what) + ":" + std::string(path);
    if (reported_missing_.count(key)) return;
    reported_missing_[key] = true;
    log_.write("assets: [" + std::string(path) + "] " + std::string(what) + ": " +
               std::string(why));
}

static float attribute_number(std::string_view tag, std::string_view name) {
    // Finds ` name="123.4"` (or single quotes) inside the opening tag.
    std::size_t pos = 0;
    // A hit counts only after white space and directly before an equals sign and a quote. So in a
    // search for "width" the one inside "stroke-width" is passed over, and the search goes on
    // behind it.
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        bool word_start = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' ||
                                      tag[pos - 1] == '\t' || tag[pos - 1] == '\r');
        std::size_t after = pos + name.size();
        // The length check comes first, as both the equals sign and the quote after it are read.
        if (word_start && after + 1 < tag.size() && tag[after] == '=' &&
            (tag[after + 1] == '"' || tag[after + 1] == '\'')) {
            // strtof() needs a terminated string, hence the copy, and 32 characters are plenty for
            // a number. It stops at the first character that does not fit, so "120px" gives 120.
            std::string value(tag.substr(after + 2, 32));
            return std::strtof(value.c_str(), nullptr);
        }
        pos = after;
    }
    // Zero stands for an absent attribute; sprite() refuses such a size.
    return 0;
}

Vec2 svg_pixel_size(std::string_view svg) {
    std::size_t start = svg.find("<svg");
    if (start == std::string_view::npos) return {};
    // The search ends at the first '>', so the width of a shape inside the picture is not taken
    // for that of the picture. A tag <svg width="64" height="32"> gives {64, 32}.
    std::size_t end = svg.find('>', start);
    std::string_view tag =
        svg.substr(start, end == std::string_view::npos ? svg.npos : end - start);
    return {attribute_number(tag, "width"), attribute_number(tag, "height")};
}

const Sprite* Assets::sprite(std::string_view content_path, bool report) {
    if (auto it = sprites_.find(content_path); it != sprites_.end()) return it->second.get();
    std::string error;
    auto text = read_text(content_path, &error);
    if (!text) {
        report_missing("sprite", content_path, error, report);
        return nullptr;
    }
    Vec2 px = svg_pixel_size(*text);
    // Checked before anything is stored, so each cached sprite has passed this test and a file
    // without a usable size is read anew next time.
    if (px.x <= 0 || px.y <= 0) {
        report_missing("sprite", content_path, "no width and height on the svg element", report);
        return nullptr;
    }
    auto s = std::make_unique<Sprite>();
    s->path = std::string(content_path);
    s->name = fs::path(s->path).stem().string();
    s->pixel_size = px;
    s->size = {px.x / pixels_per_unit, px.y / pixels_per_unit};
    // Taken before the move below leaves s empty; the map then owns the sprite.
    const Sprite* result = s.get();
    sprites_.emplace(std::string(content_path), std::move(s));
    return result;
}

const AudioClip* Assets::clip(std::string_view content_path, bool report) {
    if (auto it = clips_.find(content_path); it != clips_.end()) return it->second.get();
    std::string error;
    // Needed before the result of the read is judged, because a missing file is excused only for
    // music.
    const AudioCategory category = category_of_clip(content_path);
    auto bytes = read_text(content_path, &error);
    // Music may follow the first frame: nothing waits for its length.
    const bool arriving =
        !bytes && category == AudioCategory::music && content_arriving_ && content_arriving_();
    if (!bytes && !arriving) {
        report_missing("clip", content_path, error, report);
        return nullptr;
    }
    auto c = std::make_unique<AudioClip>();
    c->path = std::string(content_path);
    c->name = fs::path(c->path).stem().string();
    // A clip still on its way keeps its default length. It is cached like the others, so later
    // requests return this same entry and do not read the file again.
    if (bytes)
        c->length_seconds = bytes->starts_with("OggS") ? ogg_vorbis_length_seconds(*bytes)
                                                       : wav_length_seconds(*bytes);
    c->category = category;
    const AudioClip* result = c.get();
    clips_.emplace(std::string(content_path), std::move(c));
    return result;
}

AudioCategory Assets::category_of_clip(std::string_view content_path) {
    if (!clip_categories_) {
        // Filled with an empty table before reading, so a missing file is looked for once and not
        // again with each new clip.
        clip_categories_.emplace();
        std::string error;
        // Optional: without the table every clip is an effect.
        if (auto text = read_text("audio/categories.txt", &error)) {
            std::istringstream lines(*text);
            std::string line;
            int number = 0;
            while (std::getline(lines, line)) {
                ++number;
                if (line.empty() || line[0] == '#') continue;
                // Fields are split at white space, as in "music audio/theme.ogg", so a path in the
                // table cannot contain spaces. When a path is listed twice, the later line wins.
                std::istringstream fields(line);
                std::string word, path;
                AudioCategory category{};
                if (!(fields >> word >> path) || !parse_audio_category(word, category)) {
                    log_.write("assets: [audio/categories.txt] line " + std::to_string(number) +
                               ": expected \"music|voice|effects <content path>\"");
                    continue;
                }
                (*clip_categories_)[path] = category;
            }
        }
    }
    // The path must be spelled as in the table: the lookup compares plain text.
    auto it = clip_categories_->find(content_path);
    return it == clip_categories_->end() ? AudioCategory::effects : it->second;
}

const ObjectTemplate* Assets::object_template(std::string_view content_path, bool report,
                                              std::string* why) {
    if (auto it = templates_.find(content_path); it != templates_.end()) return it->second.get();
    std::string error;
    auto text = read_text(content_path, &error);
    std::optional<nlohmann::json> tree;
    if (text) {
        // The parser writes to the same error string as the read, so an unreadable file, broken
        // JSON and a tree that is not an object all end in the one failure branch below.
        tree = parse_json_text(*text, error);
        if (tree && !tree->is_object()) {
            error = "not a JSON object";
            tree.reset();
        }
    }
    if (!tree) {
        // Given on every failure, also when the log line is switched off or was already written.
        if (why) *why = error;
        report_missing("template", content_path, error, report);
        return nullptr;
    }
    auto t = std::make_unique<ObjectTemplate>();
    t->path = std::string(content_path);
    t->tree = std::move(*tree);
    const ObjectTemplate* result = t.get();
    templates_.emplace(std::string(content_path), std::move(t));
    return result;
}

std::vector<const Sprite*> Assets::sprites_in_folder(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing,
    // and the result is an empty list.
    for (const auto& entry : fs::directory_iterator(full_path(folder), ec))
        if (entry.is_regular_file() && entry.path().extension() == ".svg")
            names.push_back(entry.path().filename().string());
    if (ec) report_missing("folder", folder, ec.message());
    // The file system lists entries in no promised order; sorting makes the result the same on
    // each machine.
    std::sort(names.begin(), names.end());
    std::vector<const Sprite*> out;
    // A file that fails to load is left out and logged by sprite(), so the list can be shorter
    // than the folder.
    for (const auto& n : names)
        if (const Sprite* s = sprite(std::string(folder) + "/" + n)) out.push_back(s);
    return out;
}

}  // namespace engine
