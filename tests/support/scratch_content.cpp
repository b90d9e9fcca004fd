/*
 * Keeps a temporary content folder and the harness that runs on it, creating parent folders as
 * files are written or copied in.
 */
#include "tests/support/scratch_content.h"

#include <fstream>

namespace testing_support {

namespace fs = std::filesystem;

ScratchContent::ScratchContent() : root_(Harness::scratch_content_dir()) {}

ScratchContent::~ScratchContent() {
    // Members are destroyed only after this body, so the harness must be dropped explicitly before
    // the folder is removed.
    harness_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void ScratchContent::write(const std::string& path, const std::string& text) const {
    fs::create_directories((root_ / path).parent_path());
    std::ofstream(root_ / path, std::ios::binary) << text;
}

void ScratchContent::copy_real(const std::string& path) const {
    fs::create_directories((root_ / path).parent_path());
    fs::copy_file(fs::path(MINIMART_CONTENT_DIR) / path, root_ / path,
                  fs::copy_options::overwrite_existing);
}

Harness& ScratchContent::make_harness(std::uint32_t seed) {
    // Otherwise the old world would still be alive while the new one is built.
    harness_.reset();
    harness_ = std::make_unique<Harness>(seed, root_);
    return *harness_;
}

}  // namespace testing_support
