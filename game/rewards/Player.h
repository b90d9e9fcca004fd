#pragma once
// The toy-count store on "PlayerObjectCountDataSet": the toy chart asks it how often each
// toy has been won and tells it when one more arrives. The file "Player.dat" in the data
// folder is the truth: every query and every increment reads it first.
#include <filesystem>

#include "engine/core/component.h"
#include "game/rewards/PlayerStat.h"

class Player : public engine::Component {
    ENGINE_CLASS(Player)

  public:
    // A fresh record holds ten zeros; the scene may start it longer:
    // "myCountStat": {"count": [0, 0, ...]}. A file once written keeps its own length.
    PlayerStat myCountStat;
    // The live store: the newest one created.
    static engine::Ref<Player> _old;

    void awake() override;

    void SaveTheItemCount(int ObjectID);
    int ReturnTheItemCount(int ObjectID);
    void _Load();
    void _Save();

    std::filesystem::path file_path() const;

  private:
    // The store the file operations act on: the live one, or this one if none is live.
    Player& live();
};
