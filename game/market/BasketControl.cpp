/*
 * Takes in up to two vegetables and glides each to its own place in the basket.
 * IsNearBasketAndEmpty fills the first free place, take plays the sound, queues the flight and
 * refills the stand, tick marks the list, and update moves the queued flights frame by frame.
 * SetInitTransform has to come before the vegetable is offered, because take passes the stored
 * position and rotation to the refiller.
 */
#include "game/market/BasketControl.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/market/ActivateCheck.h"
#include "game/market/CloneAVeg.h"
#include "game/market/PlaySoundndMovVeg.h"
#include "game/market/PopUpControllerVeg.h"
#include "game/market/SpawnVegList.h"
#include "game/market/VegDrag.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(BasketControl)

void BasketControl::describe(engine::ClassBuilder<BasketControl>& c) {
    c.field("audio", &BasketControl::audio);
    c.field("clone", &BasketControl::clone);
    c.field("SVL", &BasketControl::SVL);
    c.field("Pop", &BasketControl::Pop);
    c.field("endPos2", &BasketControl::endPos2);
    c.field("endPos3", &BasketControl::endPos3);
    c.field("speed", &BasketControl::speed);
}

void BasketControl::start() {
    target = {-2, -3};
    CLock = BLock = false;
    flights_.reserve(2);
}

void BasketControl::SetInitTransform(engine::Vec3 t, float r) {
    Pos = {t.x, t.y};
    Rot = r;
}

// No distance is measured here: true means a place was free and the vegetable was taken, false
// that it was null or both places were full.
bool BasketControl::IsNearBasketAndEmpty(engine::Object* theVeganObj, int initLayerID) {
    if (!theVeganObj) return false;
    int kind = 0;
    // An unreadable tag is only reported; the vegetable is still taken.
    if (!market::tag_number(theVeganObj->tag(), kind))
        market::report(*this, "BasketControl", "tag \"" + theVeganObj->tag() + "\" is not a kind");
    if (!CLock) {
        take(*theVeganObj, kind, endPos2.get(), 1, initLayerID);
        CLock = true;
        tick(kind, false);
        return true;
    }
    if (!BLock) {
        take(*theVeganObj, kind, endPos3.get(), 0, initLayerID);
        BLock = true;
        // The list is told only at the second vegetable, with that vegetable's kind, when the
        // basket is full.
        if (SpawnVegList* list = SVL.get()) list->IsItCollected(kind);
        tick(kind, true);
        return true;
    }
    return false;
}

void BasketControl::take(engine::Object& veg, int kind, engine::Object* place, int order,
                         int initLayerID) {
    if (!place) market::report(*this, "BasketControl", "a basket place is not set");
    // Without a place the vegetable flies to the basket's own position.
    SetTheTransormation(place ? place : &object(), &veg, order);
    if (PlaySoundndMovVeg* sounds = audio.get()) sounds->PlayTheSound(kind);
    // Unset, the refiller is the one of the vegetable's own stand: a basket that serves four
    // stands refills whichever its vegetable came from.
    CloneAVeg* refill = clone ? clone.get() : veg.get_component_in_parent<CloneAVeg>();
    if (refill)
        refill->RespawnVeg({Pos.x, Pos.y, 0}, Rot, veg.get_component<engine::SpriteRenderer>(),
                           veg.get_component<VegDrag>(), initLayerID);
    else
        market::report(*this, "BasketControl", "no refiller for this vegetable's stand");
    // Reparenting comes after the refiller lookup, which climbs from the vegetable through its
    // parents and would otherwise start from the basket instead of the stand.
    veg.set_parent(&object(), true);
}

void BasketControl::tick(int kind, bool second) {
    PopUpControllerVeg* popup = Pop.get();
    if (!popup) return market::report(*this, "BasketControl", "Pop is not set; no check mark");
    // Kinds up to 4 belong to the first entry and higher ones to the second: 4 ticks Acheck1, 5
    // ticks Acheck2.
    ActivateCheck* entry = (kind <= 4 ? popup->Acheck1 : popup->Acheck2).get();
    if (entry) {
        second ? entry->SetMark2() : entry->SetMark1();
        return;
    }
    // An entry that could not register still counts, so the list can be finished.
    market::report(*this, "BasketControl", "no list entry for kind " + std::to_string(kind));
    popup->increamentX();
}

void BasketControl::SetTheTransormation(engine::Object* endPos, engine::Object* Obj,
                                        int SortingOrder) {
    if (!Obj) return;
    ObjX = Obj;
    if (endPos) target = endPos->position().xy();
    // Each flight keeps its own copy of the target, so a second vegetable taken while the first is
    // still moving does not redirect it.
    flights_.push_back({ObjX, target});
    if (auto* r = Obj->get_component<engine::SpriteRenderer>()) r->sorting_order = SortingOrder;
}

void BasketControl::update() {
    const float step = static_cast<float>(speed) * world().clock().delta_time();
    for (Flight& flight : flights_) {
        engine::Object* flying = flight.vegetable.get();
        // A vegetable that no longer exists is skipped here and its flight is dropped by the erase
        // below.
        if (!flying) continue;
        const engine::Vec3 at = flying->position();
        const engine::Vec3 goal{flight.target.x, flight.target.y, 0};
        const engine::Vec3 to = goal - at;
        const float distance = to.length();
        // With speed 10 and a frame of 0.02 s, step is 0.2: at distance 1 it covers a fifth of the
        // way, and within 0.2 it lands exactly on the goal. This prevents overshooting and, at
        // distance 0, a division by zero.
        flying->set_position(distance <= step ? goal : at + to * (step / distance));
        if ((goal - flying->position()).length() < 0.001f) flight.vegetable.reset();
    }
    // Finished flights are removed after the loop, as erasing inside it would invalidate the
    // iteration.
    std::erase_if(flights_, [](const Flight& f) { return !f.vegetable; });
    if (flights_.empty()) ObjX.reset();
}
