#pragma once
// The cake shop's sign: the picture the trip drew for the cake department.
#include "engine/core/component.h"

class scr_cakeAsign : public engine::Component {
    ENGINE_CLASS(scr_cakeAsign)

  public:
    void start() override;
};
