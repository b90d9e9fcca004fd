#pragma once
// An animation event hides a list of objects at once (the kitchen clears its counter for
// the finished dish).
#include <vector>

#include "engine/core/component.h"

class DeactiveAfterEverithing : public engine::Component {
    ENGINE_CLASS(DeactiveAfterEverithing)

  public:
    std::vector<engine::Ref<engine::Object>> toOff;
    // Objects hidden over this behaviour's life; numbers the log lines.
    int i = 0;

    void Deactive();
};
