/*
 * Lets the first touch pick up a vegetable, carry it and drop it. update() reads that touch each
 * frame and takes it through begin(), the moves and release(), which locks the vegetable if the
 * basket accepts it and otherwise sends it home through put_back(). IAmUsing and moving hold the
 * state of one drag, while the static MasterControl::BlockForMoment is shared by all vegetables.
 * start() has to run before a drag, because the way home uses the position and sorting layer it
 * records.
 */
#include "game/market/VegDrag.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/common/ScaleForVeg.h"
#include "game/market/BasketControl.h"
#include "game/market/ControlVegan.h"
#include "game/market/CrossMarkController.h"
#include "game/market/MasterControl.h"
#include "game/market/SpawnVegList.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(VegDrag)

void VegDrag::describe(engine::ClassBuilder<VegDrag>& c) {
    c.field("Vegan", &VegDrag::Vegan);
    c.field("Bc", &VegDrag::Bc);
    c.field("Mc", &VegDrag::Mc);
    c.field("SVL", &VegDrag::SVL);
}

void VegDrag::awake() {
    if (engine::Object* sound = world().find("AudioSFXVegDrag"))
        _vegDraggingSound = sound->get_component<engine::AudioSource>();
}

void VegDrag::start() {
    _scaleForVeg = object().get_component_in_parent<ScaleForVeg>();
    CrossOn = object().get_component_in_parent<CrossMarkController>();
    renderer_ = object().get_component<engine::SpriteRenderer>();
    collider_ = object().get_component<engine::Collider2D>();
    initRot = object().rotation();
    initPos = object().position();
    if (renderer_) {
        // Holds the order within the layer, not a layer's id; release() hands it to the basket.
        initLayerID = renderer_->sorting_order;
        initLayerName = renderer_->sorting_layer();
    }
    locked = moving = IAmUsing = false;
    flag = 0;
}

// Bc is not among the required pieces: release() tests it separately and falls back to put_back().
bool VegDrag::wired() {
    if (Vegan && Mc && SVL && collider_) return true;
    // Said once per vegetable: the scene is missing a piece, the vegetable simply stays put.
    if (!reported_)
        market::report(*this, "VegDrag", "Vegan, Mc, SVL or its collider is missing; it stays put");
    reported_ = true;
    return false;
}

void VegDrag::update() {
    engine::Input& input = world().input();
    if (locked || !wired()) return;
    // The system took the finger away (focus lost, app sent to the background), or it went
    // without a word: the vegetable goes home, and nothing is offered to the basket.
    const bool cancelled =
        input.touch_count() == 0 || input.touch(0).phase == engine::TouchPhase::cancelled;
    if (cancelled) {
        // put_back() clears IAmUsing but leaves moving alone, so moving is cleared here. release()
        // is bypassed, which means no sound and no pause.
        if (IAmUsing) put_back(), moving = false;
        return;
    }
    // Tested after the cancel branch, so a vegetable in use still goes home if its touch is lost
    // during the pause.
    if (MasterControl::BlockForMoment) return;
    const engine::Touch& touch = input.touch(0);
    const engine::Vec2 p = input.screen_to_world(touch.position);
    auto hit = [&] {
        return world().service<engine::Physics>().overlap_point(p) == collider_.get();
    };
    if (touch.phase == engine::TouchPhase::began && hit() && !ControlVegan::Selected) begin(p);
    switch (touch.phase) {
        case engine::TouchPhase::moved:
            if (!ControlVegan::othersDont && IAmUsing && !moving && hit()) {
                moving = true;
                ControlVegan::othersDont = true;
            }
            if (moving && IAmUsing) object().set_position({p.x - deltaX, p.y - deltaY, 0});
            break;
        case engine::TouchPhase::ended:
            // Moves to the last touch point first, so the basket judges the final position.
            // release() runs even if this vegetable was not dragged; moving is then false and it
            // is simply put back.
            if (moving) object().set_position({p.x - deltaX, p.y - deltaY, 0});
            release();
            break;
        default:
            break;
    }
}

void VegDrag::begin(engine::Vec2 p) {
    int kind = 0;
    if (!market::tag_number(object().tag(), kind))
        market::report(*this, "VegDrag", "tag \"" + object().tag() + "\" is not a kind");
    // Refused before any drag state is set, so later moves of the same touch do not carry the
    // vegetable.
    if (!SVL->IsItOnList(kind)) {
        if (CrossMarkController* cross = CrossOn.get()) cross->CrossAnimationPlay();
        return;
    }
    IAmUsing = true;
    const engine::Vec3 at = object().position();
    // Keeps the grip point under the finger: touched at x 5 with the vegetable at x 4, deltaX is
    // 1, and a finger at x 9 puts it at x 8.
    deltaX = p.x - at.x;
    deltaY = p.y - at.y;
    if (BasketControl* basket = Bc.get()) basket->SetInitTransform(initPos, initRot);
    // Set already at the touch, so a tap without any movement also counts as a drop in release().
    moving = true;
    // Drawn over the stands and baskets while it follows the finger.
    if (renderer_) renderer_->set_sorting_layer("UI - User");
}

void VegDrag::release() {
    if (renderer_) renderer_->set_sorting_layer("UI - User");
    if (moving) {
        moving = false;
        // Set for every drop, accepted or not; WaitForSec() clears it after blockSeconds.
        MasterControl::BlockForMoment = true;
        start_routine(WaitForSec(), "WaitForSec");
        if (ScaleForVeg* pulse = _scaleForVeg.get()) pulse->SecondryBool(false);
        if (engine::AudioSource* sound = _vegDraggingSound.get()) sound->play();
        BasketControl* basket = Bc.get();
        if (!basket) market::report(*this, "VegDrag", "Bc is not set; it goes back");
        // Acceptance returns before put_back(), and locked makes later update() calls leave at
        // once.
        if (basket && basket->IsNearBasketAndEmpty(&object(), initLayerID)) {
            locked = true;
            IAmUsing = false;
            ControlVegan::othersDont = false;
            return;
        }
    }
    put_back();
}

void VegDrag::put_back() {
    flag = 1;
    object().set_position({initPos.x, initPos.y, 0});
    if (renderer_) renderer_->set_sorting_layer(initLayerName);
    flag = 0;
    IAmUsing = false;
    ControlVegan::othersDont = false;
}

engine::Routine VegDrag::WaitForSec() {
    co_await engine::wait_seconds(blockSeconds);
    MasterControl::BlockForMoment = false;
}
