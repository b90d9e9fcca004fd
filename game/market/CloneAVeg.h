#pragma once
// A stand's refiller: where a vegetable was taken a new one grows from nothing to full size
// in ten frames. After its second refill the stand's kind is bought, and its wrong-pick
// feedback says so.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

class VegDrag;
class CrossMarkController;

class CloneAVeg : public engine::Component {
    ENGINE_CLASS(CloneAVeg)

  public:
    engine::Ref<engine::Object> obj, parentObj;
    engine::Ref<engine::Object> objX;
    bool _growing = false;
    int i = 0;

    void start() override;
    void update() override;

    void RespawnVeg(engine::Vec3 t, float r, engine::SpriteRenderer* sClone, VegDrag* script,
                    int initLayerID);

  private:
    engine::Ref<CrossMarkController> _crossMarkController;
};
