#include "game/common/SpokenGuidance.h"

#include <algorithm>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(SpokenGuidance)

int SpokenGuidance::praisesHeard = 0;

void SpokenGuidance::describe(engine::ClassBuilder<SpokenGuidance>& c) {
    c.field("lines", &SpokenGuidance::lines);
    c.field("sayFirst", &SpokenGuidance::sayFirst);
    c.field("openingDelay", &SpokenGuidance::openingDelay);
    c.field("idleSeconds", &SpokenGuidance::idleSeconds);
    c.field("quietWhile", &SpokenGuidance::quietWhile);
    c.field("praise", &SpokenGuidance::praise);
    c.field("praisePool", &SpokenGuidance::praisePool);
}

void SpokenGuidance::start() {
    heard_.assign(lines.size(), 0);
    if (sayFirst && !lines.empty())
        if (engine::AudioSource* first = lines.front().get()) first->play_delayed(openingDelay);
    next_praise();
}

bool SpokenGuidance::touched() const {
    const engine::Input& input = world().input();
    if (input.mouse_went_down()) return true;
    for (int i = 0; i < input.touch_count(); ++i)
        if (input.touch(i).began_this_frame) return true;
    return false;
}

bool SpokenGuidance::hint_allowed() const {
    return std::none_of(quietWhile.begin(), quietWhile.end(), [](const auto& r) {
        const engine::Object* o = r.get();
        return o != nullptr && o->active_in_hierarchy();
    });
}

void SpokenGuidance::follow_lines() {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const engine::AudioSource* line = lines[i].get();
        if (line == nullptr || line->sound_id() == 0 || line->sound_id() == heard_[i]) continue;
        heard_[i] = line->sound_id();
        current_ = static_cast<int>(i);
        idle_ = 0;  // a new instruction: the child gets the whole wait for it
    }
}

void SpokenGuidance::update() {
    follow_lines();
    if (engine::AudioSource* p = praise.get()) {
        if (p->is_playing()) {
            if (!praising_) ++praisesHeard;
            praising_ = true;
        } else if (praising_) {
            praising_ = false;
            next_praise();
        }
    }

    // The child is idle while the game waits for a touch: the wait stands still while the
    // game speaks or plays a sound, and starts again at a touch or after the scene's own
    // celebration or its way out.
    if (touched() || !hint_allowed()) {
        idle_ = 0;
        return;
    }
    if (!world().service<engine::Audio>().quiet()) return;
    idle_ += world().clock().delta_time();
    if (idle_ < idleSeconds || lines.empty()) return;
    idle_ = 0;
    // The line heard last, or where its object has gone (the step is over), the next that
    // can still be said, going round to the first.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        engine::AudioSource* line =
            lines[(static_cast<std::size_t>(current_) + k) % lines.size()].get();
        if (line != nullptr && line->is_active_and_enabled()) return line->play();
    }
}

void SpokenGuidance::next_praise() {
    engine::AudioSource* p = praise.get();
    if (p == nullptr || praisePool.empty()) return;
    const auto next = static_cast<std::size_t>(praisesHeard) % praisePool.size();
    if (praisePool[next] != nullptr) p->clip = praisePool[next];
}
