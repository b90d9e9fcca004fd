#include "game/rewards/Player.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/storage/atomic_file.h"
#include "game/rewards/toy_count_file.h"

namespace engine {

template <>
struct FieldCodec<PlayerStat> {
    static bool load(PlayerStat& v, const nlohmann::json& j, LoadContext&, std::string& error) {
        if (!j.is_object() || !j.contains("count") || !j["count"].is_array() || j.size() != 1)
            return error = "expected {\"count\": [whole numbers]}", false;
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
    return world().data_dir() / "Player.dat";
}

void Player::_Load() {
    std::string error;
    auto bytes = engine::read_file(file_path(), &error);
    if (bytes) {
        if (auto counts = toy_count_file::decode(*bytes, &error)) {
            live().myCountStat = PlayerStat(std::move(*counts));
            return;
        }
        error = "Player.dat: " + error;
    }
    // No file yet, or one that cannot be read: the record in memory becomes the file.
    world().log().write(error);
    _Save();
}

void Player::_Save() {
    std::string error;
    // Written beside the old file and renamed over it, so a crash mid-save keeps the old
    // counts instead of leaving half a file.
    if (!engine::write_file_atomically(file_path(),
                                       toy_count_file::encode(live().myCountStat.counts()), &error))
        world().log().write(error);
}

int Player::ReturnTheItemCount(int ObjectID) {
    _Load();
    return live().myCountStat.RetObjectCount(ObjectID);
}

void Player::SaveTheItemCount(int ObjectID) {
    _Load();
    if (live().myCountStat.IncremeantObjectCount(ObjectID, world().log())) _Save();
}
