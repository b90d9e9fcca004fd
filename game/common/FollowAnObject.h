#pragma once
// Keeps its object level with another along x: a backdrop or a sign that travels with it.
#include "engine/core/component.h"
#include "engine/core/object.h"

class FollowAnObject : public engine::Component {
    ENGINE_CLASS(FollowAnObject)

  public:
    engine::Ref<engine::Object> track;

    void update() override;
};
