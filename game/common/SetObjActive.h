#pragma once
// A button or an animation event shows `obj`; a moment later, when the shown piece has
// played in, the picture on "item" appears.
#include "engine/core/component.h"
#include "engine/core/object.h"

class SetObjActive : public engine::Component {
    ENGINE_CLASS(SetObjActive)

  public:
    engine::Ref<engine::Object> obj;

    void SeObjActive();

  private:
    engine::Routine show_item_later();
};
