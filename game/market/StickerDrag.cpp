/*
 * Lets the first touch drag a sticker once, then hands it over to its bag and its automatic
 * flight. start() looks up the sibling components, update() follows the touch from press to
 * release, and let_go() ends the drag and locks it.
 */
#include "game/market/StickerDrag.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "game/market/ChangeChildsParent.h"
#include "game/market/StickerAutoMoveToPos.h"
#include "game/market/market_support.h"

ENGINE_REGISTER(StickerDrag)

void StickerDrag::describe(engine::ClassBuilder<StickerDrag>& c) {
    c.field("Hand", &StickerDrag::Hand);
}

void StickerDrag::start() {
    _boy = object().get_component<ChangeChildsParent>();
    _stickerMove = object().get_component<StickerAutoMoveToPos>();
    collider_ = object().get_component<engine::Collider2D>();
}

void StickerDrag::update() {
    engine::Input& input = world().input();
    if (input.touch_count() == 0 || locked) return;
    const engine::Touch& touch = input.touch(0);
    const engine::Vec2 p = input.screen_to_world(touch.position);
    // Only a press that begins on this sticker's own collider starts a drag; a finger sliding onto
    // it does not.
    if (touch.phase == engine::TouchPhase::began && collider_ &&
        world().service<engine::Physics>().overlap_point(p) == collider_.get()) {
        const engine::Vec3 at = object().position();
        // Keeping the grip offset stops the sticker from jumping to the finger: pressed at x 2.5
        // with its middle at 2, it stands at 3.5 when the finger reaches 4.
        deltaX = p.x - at.x;
        deltaY = p.y - at.y;
        if (auto* r = object().get_component<engine::SpriteRenderer>())
            r->set_sorting_layer("Foreground");
        moving = true;
        if (Hand) Hand->set_active(false);
        return;
    }
    if (!moving) return;
    if (touch.phase == engine::TouchPhase::moved)
        object().set_position({p.x - deltaX, p.y - deltaY, 0});
    else if (touch.phase == engine::TouchPhase::ended)
        let_go();
}

void StickerDrag::let_go() {
    moving = false;
    // The hand-over to the bag comes before the flight is switched on, so the sticker already
    // belongs to the bag when it sets off.
    if (ChangeChildsParent* hand_over = _boy.get()) hand_over->ChangingChild();
    world().log().debug("XD");
    if (StickerAutoMoveToPos* flight = _stickerMove.get())
        flight->SetAutoGo();
    else
        market::report(*this, "StickerDrag", "no StickerAutoMoveToPos; the sticker stays");
    // From here on update() returns at once, even when there was no flight to start.
    locked = true;
}
