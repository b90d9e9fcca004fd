#pragma once
// The children who share the device, up to four, each with a toy chart and a trip of their
// own and no account: each is a picture (child_pictures.h). Each child's files live in a
// folder of the data folder, "children/<n>" (n from 1 to 4): "child.json" ({"picture":
// "bear"}), "Player.dat" and "profile.json" (the child's trip keys). The settings and volumes
// stay in the data folder, shared: they are the grown-ups'.
//
// Taking the data folder moves a chart from before there were children ("Player.dat" and the
// trip keys in the shared settings) to the first child, each step a single rename or an
// atomic write, so that a kill at any step loses nothing. Nothing a child won is deleted: a
// removed child's folder is kept aside ("children/<n>.removed").
//
//   auto& kids = world.service<Children>();
//   kids.choose(2);   // plays as child 2 from now on, making it if needed
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"

class Children : public engine::Service {
  public:
    static constexpr int most = 4;
    // The shared key of the child who played last.
    static constexpr const char* current_key = "child";

    struct Child {
        int number = 0;
        std::string picture;
    };

    // Reads the children's folders, moves an older single chart to the first child, and
    // plays as the child who played last (the first child when that one is gone).
    explicit Children(engine::World& world);

    const std::vector<Child>& list() const { return children_; }
    const Child* find(int number) const;
    int current() const { return current_; }
    const Child* current_child() const { return find(current_); }

    // Plays as child `number` (1 to 4) from now on, making the child if there is none of that
    // number. False (logged) for any other number.
    bool choose(int number);
    // A new child with the first picture no child has; its number, or nullopt when there are
    // four already.
    std::optional<int> add();
    // Gives child `number` the next picture that no other child has.
    bool next_picture(int number);
    // Moves child `number`'s folder aside, chart and all; the last child stays. The child
    // played as is then the first that is left.
    bool remove(int number);

    std::filesystem::path folder_of(int number) const;
    std::filesystem::path children_folder() const;

  private:
    void read_folders();
    void move_older_chart();
    void make(int number, std::string picture);
    bool write_child_file(int number, const std::string& picture);
    std::string free_picture(int skip_number) const;

    std::vector<Child> children_;
    int current_ = 0;
};
