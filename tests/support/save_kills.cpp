/*
 * Records each save step the storage layer reports through its hook and throws at the chosen one.
 * The record and the limit are shared by the whole file, so only one SaveKills may live at a time.
 */
#include "tests/support/save_kills.h"

namespace testing_support {

namespace {
std::vector<SaveKills::Step> seen;
std::size_t kill_at = SIZE_MAX;

void on_step(const std::filesystem::path& file, engine::SaveStep step) {
    seen.push_back({file.filename().string(), step});
    // The step is recorded before the throw, so with 3 the list holds three steps; 0 never
    // matches.
    if (seen.size() == kill_at) throw SaveKills::Killed();
}
}  // namespace

SaveKills::SaveKills(std::size_t kill_after) {
    seen.clear();
    kill_at = kill_after;
    engine::set_save_step_hook(on_step);
}

SaveKills::~SaveKills() {
    engine::set_save_step_hook(nullptr);
    kill_at = SIZE_MAX;
}

const std::vector<SaveKills::Step>& SaveKills::steps() const {
    return seen;
}

std::vector<SaveKills::Step> SaveKills::one_save(const std::string& file) {
    using engine::SaveStep;
    std::vector<Step> steps;
    for (SaveStep s : {SaveStep::written, SaveStep::synced, SaveStep::closed, SaveStep::renamed,
                       SaveStep::folder_synced})
        steps.push_back({file, s});
    return steps;
}

}  // namespace testing_support
