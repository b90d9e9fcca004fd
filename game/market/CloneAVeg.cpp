/*
 * Refills a stand by copying a template to the spot given, then growing the copy in update().
 * RespawnVeg() hands the copy over through objX and _growing, so only the newest copy grows. The
 * counter i tells when the stand has had its second refill.
 */
#include "game/market/CloneAVeg.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/market/CrossMarkController.h"
#include "game/market/VegDrag.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(CloneAVeg)

void CloneAVeg::describe(engine::ClassBuilder<CloneAVeg>& c) {
    c.field("obj", &CloneAVeg::obj);
    c.field("parentObj", &CloneAVeg::parentObj);
}

void CloneAVeg::start() {
    i = 0;
    _crossMarkController = object().get_component<CrossMarkController>();
}

void CloneAVeg::RespawnVeg(engine::Vec3 t, float r, engine::SpriteRenderer*, VegDrag* script,
                           int initLayerID) {
    engine::Object* original = obj.get();
    if (!original) return market::report(*this, "CloneAVeg", "obj is not set; no refill");
    engine::Object& copy = world().instantiate(*original, parentObj.get(), true);
    // Size, place and rotation are set before the copy is made active, so it never shows at full
    // size or in the template's place.
    copy.transform.scale = {0, 0, 0};
    copy.set_position(t);
    copy.set_rotation(r);
    _growing = true;
    auto* renderer = copy.get_component<engine::SpriteRenderer>();
    if (renderer) renderer->set_sorting_layer("Foreground");
    // The copy takes these references from the vegetable it replaces; with a null script it keeps
    // those it was copied with.
    if (VegDrag* drag = copy.get_component<VegDrag>(); drag && script) {
        drag->Vegan = script->Vegan;
        drag->Mc = script->Mc;
        drag->Bc = script->Bc;
        drag->SVL = script->SVL;
    }
    if (renderer) renderer->sorting_order = initLayerID;
    // The template waits hidden in the scene; its copy joins the stand as it shows.
    copy.set_active(true);
    objX = &copy;
    // Testing for exactly 2 means ItsDone() is called once, however many refills follow.
    if (++i == 2) {
        if (CrossMarkController* cross = _crossMarkController.get())
            cross->ItsDone();
        else
            market::report(*this, "CloneAVeg", "no CrossMarkController beside the refiller");
    }
}

void CloneAVeg::update() {
    if (!_growing) return;
    // The copy may have been destroyed while growing; the reference is then null and the growth
    // just ends.
    engine::Object* grown = objX.get();
    if (!grown) {
        _growing = false;
        return;
    }
    engine::Vec3& scale = grown->transform.scale;
    // The step is per frame and not per second, so a low frame rate makes the growth slower. Only
    // x and y grow; z stays at the 0 set in RespawnVeg().
    if (scale.x < 1) {
        scale.x += 0.1f;
        scale.y += 0.1f;
    } else {
        _growing = false;
    }
}
