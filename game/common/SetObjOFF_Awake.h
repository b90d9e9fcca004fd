#pragma once
// Hides its objects as its own object wakes: pieces left visible in the scene for editing
// that must start hidden in play.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class SetObjOFF_Awake : public engine::Component {
    ENGINE_CLASS(SetObjOFF_Awake)

  public:
    std::vector<engine::Ref<engine::Object>> obj;

    void awake() override;
};
