#pragma once
// Hands a bill sticker to its bag, keeping where it is, so it rides along with the bag.
#include "engine/core/component.h"
#include "engine/core/object.h"

class ChangeChildsParent : public engine::Component {
    ENGINE_CLASS(ChangeChildsParent)

  public:
    engine::Ref<engine::Object> parent, orphan;

    void ChangingChild();
};
