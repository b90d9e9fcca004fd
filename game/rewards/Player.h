#pragma once
// The toy-count store on "PlayerObjectCountDataSet": the toy chart asks it how often each
// toy has been won and tells it when one more arrives. The file "Player.dat" in the data
// folder is the truth: every query and every increment reads it first.
//
// A child's collection is never destroyed: a damaged file is kept aside before the record in
// memory is written, and a file that cannot be read for any other reason than being absent
// (no permission, an I/O error, too large, not a plain file) is never written over.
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
    enum class FileFound {
        read,             // the record now holds the file's counts
        nothing_to_keep,  // absent, or kept aside: the record in memory may become the file
        leave_alone,      // there but unusable, and not moved: it must not be written over
    };
    FileFound load_file();

    // Set while the file on disk is one that must not be written over.
    bool file_untouchable_ = false;
};
