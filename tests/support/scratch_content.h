#pragma once
// A content folder of a test's own: files written into it or copied from the game's content,
// and a harness made on it. The harness goes before the folder does.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/harness.h"

namespace testing_support {

class ScratchContent {
  public:
    ScratchContent();
    ~ScratchContent();
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Paths are relative to the folder; missing folders on the way are made.
    void write(const std::string& path, const std::string& text) const;
    // The game's own file at the same path.
    void copy_real(const std::string& path) const;

    // A new harness on this folder, replacing any made before.
    Harness& make_harness(std::uint32_t seed = 1);
    Harness& harness() { return *harness_; }
    // For fixtures that must see the world go before their own tear-down.
    void drop_harness() { harness_.reset(); }

  private:
    std::filesystem::path root_;
    std::unique_ptr<Harness> harness_;
};

}  // namespace testing_support
