#include "game/rewards/Player.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/storage/atomic_file.h"
#include "game/rewards/toy_count_file.h"

namespace engine {

template <>
struct FieldCodec<PlayerStat> {
    static bool load(PlayerStat& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        // With "count" present and a size of 1, no other key can be there, so an extra or misspelt
        // key is reported instead of being silently ignored.
        if (!j.is_object() || !j.contains("count") || !j["count"].is_array() || j.size() != 1)
            return error = "expected {\"count\": [whole numbers]}", false;
        // The numbers gather in a local list, so a bad entry halfway leaves v as it was.
        std::vector<std::int32_t> counts;
        for (const auto& entry : j["count"]) {
            if (!entry.is_number_integer()) return error = "count: expected whole numbers", false;
            counts.push_back(entry.get<std::int32_t>());
        }
        v = PlayerStat(std::move(counts));
        return true;
    }
    static void copy(PlayerStat& d, const PlayerStat& s, const CopyContext&) { d = s; }
};

}  // namespace engine

ENGINE_REGISTER(Player)

void Player::describe(engine::ClassBuilder<Player>& c) {
    c.field("myCountStat", &Player::myCountStat);
    c.operation("SaveTheItemCount", &Player::SaveTheItemCount);
    c.operation("ReturnTheItemCount", &Player::ReturnTheItemCount);
    c.operation("_Load", &Player::_Load);
    c.operation("_Save", &Player::_Save);
}

engine::Ref<Player> Player::_old;

void Player::awake() {
    world().keep_alive(object());
    // The newest store replaces the earlier one. _old must point here before _Load runs, or the
    // file's counts would go into the store being destroyed.
    if (Player* earlier = _old.get(); earlier && earlier != this)
        world().destroy(earlier->object());
    _old = this;
    _Load();
}

Player& Player::live() {
    Player* store = _old.get();
    return store ? *store : *this;
}

std::filesystem::path Player::file_path() const {
    // Each child's own chart, when the game keeps one per child.
    return world().profile_dir() / "Player.dat";
}

Player::FileFound Player::load_file() {
    engine::Log& log = world().log();
    const bool folder_writable = world().data_folder().writable();
    Player& store = live();
    store.file_untouchable_ = false;
    if (store.record_of_ != file_path()) {
        if (!store.record_of_.empty())
            store.myCountStat =
                PlayerStat(std::vector<std::int32_t>(store.myCountStat.counts().size(), 0));
        store.record_of_ = file_path();
    }
    engine::ReadError why;
    const auto bytes = engine::read_file(file_path(), &why);
    if (!bytes) {
        if (why.kind == engine::ReadFailure::absent) {
            log.write("Player.dat: " + why.text + "; starting it from the record in memory");
            return FileFound::nothing_to_keep;
        }
        store.file_untouchable_ = true;
        log.write("Player.dat: " + why.text +
                  "; left as it is, and wins are not saved until it can be read");
        return FileFound::leave_alone;
    }
    std::string error;
    if (auto counts = toy_count_file::decode(*bytes, &error)) {
        // A file written with a shorter record than the chart needs grows to this record's
        // length, so a win of a toy past its old end is still counted.
        const std::size_t wanted = store.myCountStat.counts().size();
        if (counts->size() < wanted) counts->resize(wanted, 0);
        store.myCountStat = PlayerStat(std::move(*counts));
        return FileFound::read;
    }
    const std::string damaged = "Player.dat: damaged (" + error + ")";
    if (!folder_writable) {
        store.file_untouchable_ = true;
        log.write(damaged + "; left as it is, as the data folder cannot be written (" +
                  world().data_folder().unusable_reason() + ")");
        return FileFound::leave_alone;
    }
    const auto aside = engine::keep_aside(file_path(), ".damaged", &error);
    if (!aside) {
        store.file_untouchable_ = true;
        log.write(damaged + "; could not keep it aside (" + error +
                  "), so it is left as it is and wins are not saved");
        return FileFound::leave_alone;
    }
    log.write(damaged + "; kept aside as " + aside->filename().string() +
              ", starting again from the record in memory");
    return FileFound::nothing_to_keep;
}

void Player::_Load() {
    // No file yet, or a damaged one now kept aside: the record in memory becomes the file,
    // which is how the first run creates it.
    if (load_file() == FileFound::nothing_to_keep) _Save();
}

void Player::_Save() {
    save_file();
}

bool Player::save_file() {
    Player& store = live();
    if (store.file_untouchable_) {
        world().log().write("Player.dat: not saved, so that the file left as it is stays whole");
        return false;
    }
    // The data folder said once, when it was taken, why nothing can be written there.
    if (!world().data_folder().writable()) return false;
    std::string error;
    // Written beside the old file and renamed over it, so a crash mid-save keeps the old
    // counts instead of leaving half a file.
    if (!engine::write_file_atomically(
            file_path(), toy_count_file::encode(store.myCountStat.counts()), &error)) {
        world().log().write(error);
        return false;
    }
    return true;
}

bool Player::raise_count_to(int ObjectID, int count) {
    _Load();
    PlayerStat& record = live().myCountStat;
    if (!record.in_range(ObjectID)) return false;
    if (record.RetObjectCount(ObjectID) >= count) return true;
    record.raise_to(ObjectID, count, world().log());
    return save_file();
}

int Player::ReturnTheItemCount(int ObjectID) {
    _Load();
    return live().myCountStat.RetObjectCount(ObjectID);
}

void Player::SaveTheItemCount(int ObjectID) {
    // Loading first makes the increment build on the file: if it holds 4 for this toy, 5 is
    // written back with the rest of the record. A number outside the record changes nothing, so
    // the second save is skipped.
    _Load();
    if (live().myCountStat.IncremeantObjectCount(ObjectID, world().log())) _Save();
}
