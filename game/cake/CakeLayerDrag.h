#pragma once
// A choice on the cake shop's shelf that can be dragged as well as tapped: dropped on the cake
// stand (anywhere over its generous drop zone) it does what its tap does; dropped elsewhere,
// or when the system takes the finger away, it glides back to the shelf.
#include "engine/core/component.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/tap_trigger.h"
#include "engine/render/sprite_renderer.h"

class CakeLayerDrag : public engine::Component {
    ENGINE_CLASS(CakeLayerDrag)

  public:
    engine::Ref<engine::Collider2D> dropZone;
    float glideSpeed = 18;  // world units per second, back to the shelf

    void start() override;
    void update() override;

  private:
    void follow(engine::Vec2 finger);
    void release(engine::Vec2 finger, bool cancelled);
    engine::Ref<engine::Collider2D> collider_;
    engine::Ref<engine::TapTrigger> trigger_;
    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Vec2 home_;  // its place on the shelf, local to its parent
    engine::Vec2 grip_;  // the finger's offset from its centre, in world units
    bool pressed_ = false;
    bool dragging_ = false;
    bool gliding_ = false;
};
