#pragma once
// A button or an animation event hides `obj`.
#include "engine/core/component.h"
#include "engine/core/object.h"

class SetObjDeActive : public engine::Component {
    ENGINE_CLASS(SetObjDeActive)

  public:
    engine::Ref<engine::Object> obj;

    // Named for what scenes call; it hides (a copy that showed the object again is mended).
    void SeObjDeActive();
};
