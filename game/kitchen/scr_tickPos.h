#pragma once
// The kitchen's tick mark: placed at the fixed x of its slot when it first shows, whatever
// height the scene gives it.
#include "engine/core/component.h"

class scr_tickPos : public engine::Component {
    ENGINE_CLASS(scr_tickPos)

  public:
    void start() override;
};
