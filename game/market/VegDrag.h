#pragma once
// A vegetable on a stand. One of a listed kind follows the finger; let go anywhere, it is
// offered to its basket, and it goes back to its place when the basket is full. One of a
// kind not (or no longer) listed stays put and shows its stand's wrong-pick feedback. After
// every drop no vegetable takes a touch for a moment.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/physics/collider_2d.h"
#include "engine/render/sprite_renderer.h"

class ControlVegan;
class BasketControl;
class MasterControl;
class SpawnVegList;
class CrossMarkController;
class ScaleForVeg;

class VegDrag : public engine::Component {
    ENGINE_CLASS(VegDrag)

  public:
    static constexpr float blockSeconds = 0.7f;

    engine::Ref<ControlVegan> Vegan;
    engine::Ref<BasketControl> Bc;
    engine::Ref<MasterControl> Mc;
    engine::Ref<SpawnVegList> SVL;
    engine::Ref<CrossMarkController> CrossOn;
    engine::Ref<ScaleForVeg> _scaleForVeg;
    engine::Ref<engine::AudioSource> _vegDraggingSound;
    engine::Vec3 initPos;
    float initRot = 0;
    std::string initLayerName;
    int initLayerID = 0;
    float deltaX = 0, deltaY = 0;
    bool moving = false;
    bool IAmUsing = false;
    bool locked = false;
    int flag = 0;

    void awake() override;
    void start() override;
    void update() override;

  private:
    bool wired();
    void begin(engine::Vec2 p);
    void release();
    void put_back();
    engine::Routine WaitForSec();
    engine::Ref<engine::SpriteRenderer> renderer_;
    engine::Ref<engine::Collider2D> collider_;
    bool reported_ = false;
};
