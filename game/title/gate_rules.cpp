#include "game/title/gate_rules.h"

#include <algorithm>
#include <cmath>

bool GateRules::opened(double now) {
    rights_ = 0;
    if (after_wrong_ && now - std::max(last_touch_, resolved_at_) < pause()) {
        // Closing and opening again must not skip the pause: the opening tap starts it anew.
        touched(now);
        return false;
    }
    return true;
}

void GateRules::touched(double now) {
    calm_before_touch_ = now - std::max(last_touch_, asked_at_);
    last_touch_ = now;
    touched_since_asked_ = true;
}

GateRules::Outcome GateRules::answered(double now, bool right) {
    if (!waiting_) return Outcome::ignored;
    // A click whose press the gate did not see (it came with the release) is a touch now.
    if (!touched_since_asked_) touched(now);
    waiting_ = false;
    resolved_at_ = now;
    const bool read = calm_before_touch_ >= read_seconds;
    if (right && read) {
        after_wrong_ = false;
        if (++rights_ < rights_to_pass) return Outcome::one_more;
        rights_ = 0;
        wrongs_ = 0;
        return Outcome::passed;
    }
    rights_ = 0;
    ++wrongs_;
    after_wrong_ = true;
    return read ? Outcome::wrong : Outcome::too_soon;
}

bool GateRules::question_due(double now) const {
    if (waiting_) return false;
    if (after_wrong_) return now - std::max(last_touch_, resolved_at_) >= pause();
    return rights_ > 0 && now - resolved_at_ >= next_after_right;
}

void GateRules::asked(double now) {
    waiting_ = true;
    after_wrong_ = false;
    asked_at_ = now;
    touched_since_asked_ = false;
}

double GateRules::pause() const {
    if (wrongs_ <= 0) return 0;
    return std::min(longest_pause, first_pause * std::pow(2.0, std::min(wrongs_, 16) - 1));
}
