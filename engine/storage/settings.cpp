/*
 * Holds typed values in memory and rewrites the whole file when one changes. The constructor
 * decodes the file once; how that goes decides what values_ starts with and whether saves_ stays
 * on, and save() obeys that flag from then on. A call for a key first asks owner() for the store
 * that keeps it and, when that is the profile, repeats itself there, so each store works on its
 * own map and file. A change ends in save(), which writes at once or, inside together(), leaves
 * the write to end_batch().
 */
#include "engine/storage/settings.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/float_text.h"

namespace engine {

namespace fs = std::filesystem;

Settings::Settings(fs::path file, Log& log, bool writable)
    : file_(std::move(file)), log_(log), saves_(writable) {
    // Runs after saves_ is set, since move_aside() reads that flag and a failed read may turn it
    // off.
    load();
}

void Settings::log_line(const std::string& text) const {
    log_.write("settings: [" + file_.string() + "] " + text);
}

void Settings::load() {
    ReadError why;
    auto text = read_file(file_, &why, settings_file::largest_file_bytes);
    if (!text) {
        // An absent file is an ordinary first start: values_ stays empty and saves_ is untouched,
        // so the first change is written.
        if (why.kind == ReadFailure::absent) return;
        if (why.kind == ReadFailure::too_large) {
            move_aside(".too-large", "too large to be this game's settings (" + why.reason + ")",
                       "starting from defaults");
            return;
        }
        // It may well hold good settings that this run only cannot see.
        saves_ = false;
        log_line("cannot be read (" + why.reason +
                 "); left as it is and starting from defaults; changes are not stored this run");
        return;
    }
    settings_file::Decoded decoded = settings_file::decode(*text);
    // Tested before the damage, so a file of layout 2 goes aside as ".newer" and not as
    // ".damaged".
    if (decoded.newer_version > 0) {
        // Rewriting it in this game's layout would lose what the newer game stored.
        move_aside(".newer",
                   "written by a newer version of the game (layout " +
                       std::to_string(decoded.newer_version) + ")",
                   "starting from defaults");
        return;
    }
    if (!decoded.damage.empty()) {
        move_aside(".damaged", "damaged (" + decoded.damage + ")", "starting from defaults");
        return;
    }
    // Taken before the move below, so the good values serve this run even when the file cannot be
    // kept aside.
    values_ = std::move(decoded.values);
    if (decoded.refused.empty()) return;
    for (const std::string& refused : decoded.refused) log_line("refused " + refused);
    // The rest is good: it is written back at once, with the whole file kept aside first.
    if (move_aside(".damaged", "holds values that cannot be read back as stored",
                   "keeping the other values"))
        save();
}

// True means the original now lies under another name and file_ may be written again. On false
// saves_ is off, so a later save() cannot overwrite the original.
bool Settings::move_aside(std::string_view suffix, const std::string& what,
                          const std::string& then) {
    if (!saves_) {
        log_line(what + "; left as it is (nothing is stored this run), " + then);
        return false;
    }
    std::string error;
    const auto aside = keep_aside(file_, suffix, &error);
    if (!aside) {
        // The file at file_ is the sole copy of its contents. Nothing turns saves_ back on, so
        // this store stays in memory until it is destroyed.
        saves_ = false;
        log_line(what + "; could not keep it aside (" + error +
                 "), so it is left as it is and changes are not stored this run; " + then);
        return false;
    }
    log_line(what + "; kept aside as " + aside->filename().string() + ", " + then);
    return true;
}

// Without a profile the keys are dropped too, because owner() dereferences profile_ for any listed
// key. Call it outside together(), which raises the batch depth of one profile and must lower it
// on the same one.
void Settings::set_profile(std::unique_ptr<Settings> profile, std::vector<std::string> keys) {
    profile_ = std::move(profile);
    profile_keys_ = profile_ ? std::move(keys) : std::vector<std::string>{};
}

Settings& Settings::owner(std::string_view key) {
    // Casting const away is sound here: the result is either this object, which is not const in
    // this overload, or the profile, held through a pointer to non-const.
    return const_cast<Settings&>(static_cast<const Settings&>(*this).owner(key));
}

const Settings& Settings::owner(std::string_view key) const {
    for (const std::string& k : profile_keys_)
        if (k == key) return *profile_;
    return *this;
}

// Only the outermost batch writes. With two nested batches the depth is 2; the inner end brings it
// to 1 and returns, the outer one brings it to 0 and saves once, if anything changed.
void Settings::end_batch() {
    if (--batch_depth_ > 0 || !unsaved_) return;
    unsaved_ = false;
    save();
}

void Settings::save() {
    if (batch_depth_ > 0) {
        unsaved_ = true;
        return;
    }
    if (!saves_) return;
    std::string error;
    // A failed write is only logged. The change stays in values_, and as the whole map is encoded
    // each time, the next successful save includes it.
    if (!write_file_atomically(file_, settings_file::encode(values_), &error))
        log_line("not saved: " + error);
}

int Settings::get_int(std::string_view key, int fallback) const {
    // Comparing addresses ends the forwarding: the store that owns the key finds itself and goes
    // on to its own map.
    if (const Settings& o = owner(key); &o != this) return o.get_int(key, fallback);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    // A value of another type counts as missing and is not converted: a key set to the float 2.0
    // gives the fallback here.
    return fallback;
}

float Settings::get_float(std::string_view key, float fallback) const {
    if (const Settings& o = owner(key); &o != this) return o.get_float(key, fallback);
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

std::string Settings::get_string(std::string_view key, std::string_view fallback) const {
    if (const Settings& o = owner(key); &o != this) return o.get_string(key, fallback);
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(fallback);
}

bool Settings::has_key(std::string_view key) const {
    if (const Settings& o = owner(key); &o != this) return o.has_key(key);
    return values_.find(key) != values_.end();
}

void Settings::set_int(std::string_view key, int value) {
    if (Settings& o = owner(key); &o != this) return o.set_int(key, value);
    values_[std::string(key)] = value;
    save();
}

void Settings::set_float(std::string_view key, float value) {
    if (Settings& o = owner(key); &o != this) return o.set_float(key, value);
    // Refused before the map is touched, so the earlier value stays, and after the forwarding, so
    // the log line names the file of the store that keeps the key.
    if (!std::isfinite(value)) {
        log_line("refused \"" + std::string(key) + "\": " + float_to_text(value) +
                 " is not a finite number");
        return;
    }
    values_[std::string(key)] = value;
    save();
}

void Settings::set_string(std::string_view key, std::string_view value) {
    if (Settings& o = owner(key); &o != this) return o.set_string(key, value);
    values_[std::string(key)] = std::string(value);
    save();
}

void Settings::delete_key(std::string_view key) {
    if (Settings& o = owner(key); &o != this) return o.delete_key(key);
    auto it = values_.find(key);
    // Nothing was removed, so the file is not rewritten.
    if (it == values_.end()) return;
    values_.erase(it);
    save();
}

std::optional<settings_file::Value> Settings::get_value(std::string_view key) const {
    if (const Settings& o = owner(key); &o != this) return o.get_value(key);
    auto it = values_.find(key);
    // An empty result tells a missing key from a stored 0 or "", which the typed getters cannot do
    // with their default fallbacks.
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void Settings::set_value(std::string_view key, const settings_file::Value& value) {
    if (Settings& o = owner(key); &o != this) return o.set_value(key, value);
    values_[std::string(key)] = value;
    save();
}

// Works on this store alone: the profile's map and file are left as they are.
void Settings::delete_all() {
    values_.clear();
    save();
}

}  // namespace engine
