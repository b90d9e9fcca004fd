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

    // Raises toy `ObjectID`'s count in the file to `count` when it is below: the step that
    // counts a gift, safe to repeat. True when the file holds at least `count` afterwards
    // (false too for a toy outside the record).
    bool raise_count_to(int ObjectID, int count);
    bool in_record(int ObjectID) { return live().myCountStat.in_range(ObjectID); }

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
    // Writes the record of the live store; false (logged) when it is not written.
    bool save_file();

    // Set while the file on disk is one that must not be written over.
    bool file_untouchable_ = false;
    // The file the record in memory belongs to: another child's counts must never become
    // this child's first file.
    std::filesystem::path record_of_;
};
