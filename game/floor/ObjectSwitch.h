#pragma once
// Lets a button or a tap show and hide objects of the scene (the cart choice uses it).
#include "engine/core/component.h"

class ObjectSwitch : public engine::Component {
    ENGINE_CLASS(ObjectSwitch)

  public:
    void activate(engine::Object* target);
    void deactivate(engine::Object* target);
};
