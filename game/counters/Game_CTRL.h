#pragma once
// Sits in the counter departments' scenes with nothing to do; kept so that those scenes can
// name it.
#include "engine/core/component.h"

class Game_CTRL : public engine::Component {
    ENGINE_CLASS(Game_CTRL)
};
