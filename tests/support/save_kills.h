#pragma once
// Stops the storage layer's saves after a chosen step, as a kill of the game there would:
// the step's work is on disk, nothing after it runs. For tests that kill a sequence of saves
// after each of its steps in turn.
//
//   { SaveKills kill(3); EXPECT_THROW(run_the_saves(), SaveKills::Killed); }
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/atomic_file.h"

namespace testing_support {

class SaveKills {
  public:
    struct Step {
        std::string file;  // the file's name, without its folder
        engine::SaveStep step;
        bool operator==(const Step&) const = default;
    };
    struct Killed : std::runtime_error {
        Killed() : std::runtime_error("killed mid-save") {}
    };

    // Records every step from now on and, with `kill_after` k, throws Killed after the k-th.
    explicit SaveKills(std::size_t kill_after = SIZE_MAX);
    ~SaveKills();
    SaveKills(const SaveKills&) = delete;
    SaveKills& operator=(const SaveKills&) = delete;

    const std::vector<Step>& steps() const;

    // The five steps of one whole-file save of `file`.
    static std::vector<Step> one_save(const std::string& file);
};

}  // namespace testing_support
