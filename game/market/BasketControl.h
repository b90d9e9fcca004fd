#pragma once
// A basket on the market floor. It takes two vegetables, whatever the release point: each
// flies to its place, says its kind, raises its display basket, has its stand refilled and
// ticks the list. The second one also marks its kind bought. A third is refused.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

class PlaySoundndMovVeg;
class CloneAVeg;
class SpawnVegList;
class PopUpControllerVeg;

class BasketControl : public engine::Component {
    ENGINE_CLASS(BasketControl)

  public:
    engine::Ref<PlaySoundndMovVeg> audio;
    engine::Ref<CloneAVeg> clone;
    engine::Ref<SpawnVegList> SVL;
    engine::Ref<PopUpControllerVeg> Pop;
    engine::Ref<engine::Object> endPos2, endPos3;
    engine::Vec2 Pos;
    float Rot = 0;
    engine::Vec2 target{-2, -3};
    // The vegetable flying in last; one taken before it may still be on its way (flights_).
    engine::Ref<engine::Object> ObjX;
    bool CLock = false, BLock = false;
    int speed = 10;

    void start() override;
    void update() override;

    void SetInitTransform(engine::Vec3 t, float r);
    bool IsNearBasketAndEmpty(engine::Object* theVeganObj, int initLayerID);
    void SetTheTransormation(engine::Object* endPos, engine::Object* Obj, int SortingOrder);

  private:
    void take(engine::Object& veg, int kind, engine::Object* place, int order, int initLayerID);
    void tick(int kind, bool second);

    struct Flight {
        engine::Ref<engine::Object> vegetable;
        engine::Vec2 target;
    };
    // Every vegetable still on its way to its place: a second one taken while the first
    // flies must not leave the first hanging in mid-air. Two places, so two at most.
    std::vector<Flight> flights_;
};
