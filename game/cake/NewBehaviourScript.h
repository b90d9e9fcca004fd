#pragma once
// Lets a button or an animation show one object.
#include "engine/core/component.h"
#include "engine/core/object.h"

class NewBehaviourScript : public engine::Component {
    ENGINE_CLASS(NewBehaviourScript)

  public:
    engine::Ref<engine::Object> obj1;

    void SetTrue();
};
