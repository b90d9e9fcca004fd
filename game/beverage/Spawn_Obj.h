#pragma once
// Puts a new copy of a piece into the scene a few seconds after it is asked to.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/object_template.h"

class Spawn_Obj : public engine::Component {
    ENGINE_CLASS(Spawn_Obj)

  public:
    const engine::ObjectTemplate* PreFab = nullptr;
    engine::Ref<engine::Object> parent;
    engine::Vec3 NewPos;  // world position of the copy

    void Spaw_Obj();

  private:
    engine::Routine spawn_later();
};
