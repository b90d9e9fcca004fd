/*
 * Keeps the list of children in step with their folders and points the world's stored trip keys at
 * the child who plays. Construction reads the folders, moves an older chart, makes a first child
 * if there is still none, and then chooses a player, in that order. From then on children_ is
 * sorted by number and never empty, which the calls to front() rely on. When the data folder is
 * not writable, making, changing or removing a child alters the list in memory and leaves the
 * children's folders alone.
 */
#include "game/children/Children.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/json_text.h"
#include "game/children/child_pictures.h"
#include "game/rewards/gift_record.h"

namespace fs = std::filesystem;

namespace {

// The stored keys that are each child's own: their trip, which outlives scene loads and
// restarts, and the gift on its way into their chart.
std::vector<std::string> child_keys() {
    // These keys go to use_profile() and are also moved out of the shared settings by
    // move_older_chart(), so a key added here takes part in both.
    std::vector<std::string> keys = {"cart_name", "player_x", "player_scale", "exp", "spinad"};
    for (const char* key : rewards::gift_keys) keys.emplace_back(key);
    return keys;
}

std::optional<int> child_number_of(const std::string& folder_name) {
    if (folder_name.size() != 1 || folder_name[0] < '1' || folder_name[0] > '0' + Children::most)
        return std::nullopt;
    return folder_name[0] - '0';
}

// "2.removed", "2.removed-3": a removed child's folder, kept aside.
bool is_kept_aside(const std::string& name) {
    return name.size() >= 9 && child_number_of(name.substr(0, 1)) &&
           name.compare(1, 8, ".removed") == 0;
}

}  // namespace

Children::Children(engine::World& world) : Service(world) {
    read_folders();
    // The move needs the folders read, to know whether child 1 exists, and has to end before
    // choose() takes up a profile, so that the moved trip keys are found there.
    if (world.data_folder().writable()) move_older_chart();
    if (children_.empty()) make(1, children::pictures[0].name);
    const int last = world.settings().get_int(current_key, 1);
    // choose() would make a missing child anew, so a remembered number without a folder falls back
    // to the first in the list. With folders 2 and 3 and no stored number, last is 1 and child 2
    // plays, without a log line.
    if (!find(last)) {
        if (world.settings().has_key(current_key))
            world.log().write("children: child " + std::to_string(last) +
                              " played last, but its folder is gone; playing as child " +
                              std::to_string(children_.front().number));
        choose(children_.front().number);
        return;
    }
    choose(last);
}

fs::path Children::children_folder() const {
    return world().data_dir() / "children";
}

fs::path Children::folder_of(int number) const {
    return children_folder() / std::to_string(number);
}

const Children::Child* Children::find(int number) const {
    for (const Child& c : children_)
        if (c.number == number) return &c;
    return nullptr;
}

void Children::read_folders() {
    engine::Log& log = world().log();
    std::error_code ec;
    if (!fs::is_directory(children_folder(), ec)) return;
    for (const auto& entry : fs::directory_iterator(children_folder(), ec)) {
        const std::string name = entry.path().filename().string();
        const std::optional<int> number = child_number_of(name);
        if (is_kept_aside(name)) continue;
        if (!number || !entry.is_directory(ec)) {
            log.write("children: [" + entry.path().string() +
                      "] is not a child's folder (there are at most four, named 1 to 4); "
                      "left as it is");
            continue;
        }
        const fs::path file = entry.path() / "child.json";
        std::string error;
        std::optional<nlohmann::json> doc;
        if (const auto text = engine::read_file(file, &error))
            doc = engine::parse_json_text(*text, error);
        const children::ChildPicture* picture = nullptr;
        // Each test guards the next: indexing an array by name, or reading a number as a string,
        // would throw. An unknown name leaves picture null too, so every failure ends in the same
        // repair below.
        if (doc && doc->is_object() && doc->contains("picture") && (*doc)["picture"].is_string())
            picture = children::picture_named((*doc)["picture"].get<std::string>());
        if (picture) {
            children_.push_back({*number, picture->name});
            continue;
        }
        // The chart beside it is the child's all the same: only the picture is chosen again.
        if (error.empty()) error = "no known picture";
        children_.push_back({*number, free_picture(*number)});
        std::string then = "it is child " + name + " with the picture " + children_.back().picture;
        if (world().data_folder().writable()) {
            if (fs::exists(file, ec)) {
                std::string aside_error;
                if (auto aside = engine::keep_aside(file, ".damaged", &aside_error))
                    then += ", the old file kept aside as " + aside->filename().string();
            }
            write_child_file(*number, children_.back().picture);
        }
        log.write("children: [" + file.string() + "] " + error + "; " + then);
    }
    // Directory order is unspecified, while the slots on screen and the fallback to front() go by
    // number.
    std::sort(children_.begin(), children_.end(),
              [](const Child& a, const Child& b) { return a.number < b.number; });
}

void Children::move_older_chart() {
    engine::World& w = world();
    engine::Settings& shared = w.settings();
    const fs::path older = w.data_dir() / "Player.dat";
    std::error_code ec;
    std::vector<std::string> keys;
    for (const std::string& key : child_keys())
        if (shared.has_key(key)) keys.push_back(key);
    const bool chart = fs::exists(older, ec);
    if (!chart && keys.empty()) return;
    if (!find(1)) make(1, children::pictures[0].name);
    const fs::path first = folder_of(1);
    std::string error;
    if (chart) {
        const fs::path target = first / "Player.dat";
        // A chart the first child already has wins: the older one is then moved out of the way
        // instead of over it.
        if (!fs::exists(target, ec)) {
            // One rename: the chart is at the old place or the new one at every moment.
            if (engine::move_whole(older, target, &error))
                w.log().write("children: the toy chart " + older.string() +
                              " is now the first child's");
            else
                w.log().write("children: " + error + "; the first child starts a chart of its own");
        } else if (auto aside = engine::keep_aside(older, ".older", &error)) {
            w.log().write("children: " + older.string() +
                          " came after the first child's chart; kept aside as " +
                          aside->filename().string());
        }
    }
    if (keys.empty()) return;
    // Written whole into the child's file before they leave the shared one; a kill between
    // the two leaves a copy in both, and then the child's file is the one that counts.
    if (!fs::exists(first / "profile.json", ec)) {
        engine::Settings own(first / "profile.json", w.log());
        own.together([&] {
            for (const std::string& key : keys)
                if (auto value = shared.get_value(key)) own.set_value(key, *value);
        });
    }
    // The shared copies go even when profile.json was already there, since its values count; left
    // in place, they would bring this step back at every start.
    shared.together([&] {
        for (const std::string& key : keys) shared.delete_key(key);
    });
}

bool Children::write_child_file(int number, const std::string& picture) {
    std::string error;
    const nlohmann::json doc = {{"picture", picture}};
    if (engine::write_file_atomically(folder_of(number) / "child.json", doc.dump(), &error))
        return true;
    world().log().write("children: " + error);
    return false;
}

// The caller checks that the number is free, as a second entry with it would go in unnoticed.
// Inserting and sorting can move the entries, so a pointer from find() or current_child() must not
// be used after this call.
void Children::make(int number, std::string picture) {
    if (world().data_folder().writable()) write_child_file(number, picture);
    children_.push_back({number, std::move(picture)});
    std::sort(children_.begin(), children_.end(),
              [](const Child& a, const Child& b) { return a.number < b.number; });
}

std::string Children::free_picture(int skip_number) const {
    for (const children::ChildPicture& p : children::pictures) {
        bool taken = false;
        for (const Child& c : children_) taken |= c.number != skip_number && c.picture == p.name;
        if (!taken) return p.name;
    }
    // Six pictures against at most four children leave one free above; this return matters only if
    // the table becomes too short for the children.
    return children::pictures[0].name;
}

bool Children::choose(int number) {
    if (number < 1 || number > most) {
        world().log().write("children: there is no child " + std::to_string(number) +
                            " (children are 1 to " + std::to_string(most) + ")");
        return false;
    }
    if (!find(number)) make(number, free_picture(number));
    current_ = number;
    // The constructor reads current_key before any child's profile is in use, so it must stay out
    // of child_keys().
    world().settings().set_int(current_key, number);
    world().use_profile(folder_of(number), child_keys());
    return true;
}

std::optional<int> Children::add() {
    // The lowest free number is taken, so a gap is filled first: with children 1 and 3 the new one
    // is 2. The child who plays now does not change.
    for (int number = 1; number <= most; ++number)
        if (!find(number)) {
            make(number, free_picture(number));
            return number;
        }
    return std::nullopt;
}

bool Children::next_picture(int number) {
    auto child = std::find_if(children_.begin(), children_.end(),
                              [&](const Child& c) { return c.number == number; });
    if (child == children_.end()) return false;
    std::size_t at = 0;
    while (at < children::pictures.size() && child->picture != children::pictures[at].name) ++at;
    // The search goes round the table once, starting after the present picture and ending on it: a
    // bear beside a cat becomes a frog, and a fish wraps round to the bear if that is free. If all
    // others are taken, the child's own picture comes back.
    for (std::size_t step = 1; step <= children::pictures.size(); ++step) {
        const char* candidate = children::pictures[(at + step) % children::pictures.size()].name;
        bool taken = false;
        for (const Child& c : children_) taken |= c.number != number && c.picture == candidate;
        if (taken) continue;
        child->picture = candidate;
        if (world().data_folder().writable()) write_child_file(number, candidate);
        return true;
    }
    return false;
}

bool Children::remove(int number) {
    if (children_.size() <= 1 || !find(number)) return false;
    if (world().data_folder().writable()) {
        std::string error;
        // The folder moves before the list changes, so a failed move leaves the child in the list.
        const auto aside = engine::keep_aside(folder_of(number), ".removed", &error);
        if (!aside) {
            world().log().write("children: child " + std::to_string(number) +
                                " is not removed: " + error);
            return false;
        }
        world().log().write("children: child " + std::to_string(number) +
                            " removed; their chart is kept aside in " + aside->string());
    }
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [&](const Child& c) { return c.number == number; }),
                    children_.end());
    // This has to follow the erase, so that front() is a child who is left. Removing a child who
    // is not playing leaves the current one alone.
    if (current_ == number) choose(children_.front().number);
    return true;
}
