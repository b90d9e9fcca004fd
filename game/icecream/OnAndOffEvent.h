#pragma once
// Lets an animation hide one of a list of objects by its place in the list.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class OnAndOffEvent : public engine::Component {
    ENGINE_CLASS(OnAndOffEvent)

  public:
    std::vector<engine::Ref<engine::Object>> OBJ;

    void setObjAcive(int i);
};
