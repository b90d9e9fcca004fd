#pragma once
// The hook through which a door (or the checkout door) shows its loader screen and starts
// loading its department.
#include "engine/core/component.h"
#include "game/loading/LoadingScriptController.h"

class ChangeLoad_____BLAAAA : public engine::Component {
    ENGINE_CLASS(ChangeLoad_____BLAAAA)

  public:
    engine::Ref<LoadingScriptController> LD;
    engine::Ref<engine::Object> oho;

    void Loading(int x);
};
