/*
 * Carries one step's food group from waiting, through its turn, to its removal. TurnOnTouchable
 * marks the turn, shows the arrow and starts a timed routine that replays the wiggle while
 * `movable` holds. A piece put on the dish clears `movable` and calls UpdateThatObject, which
 * restores the pose, changes the pieces' sound and removes this component shortly after. The
 * class-wide `in_turn_` lets a waiting group wiggle the current one.
 */
#include "game/kitchen/IsTouchAble.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "game/kitchen/AudioStuffForExpression.h"
#include "game/kitchen/IngredientsActivate.h"
#include "game/kitchen/TouchAndDragFood.h"

ENGINE_REGISTER(IsTouchAble)

engine::Ref<IsTouchAble> IsTouchAble::in_turn_;

void IsTouchAble::describe(engine::ClassBuilder<IsTouchAble>& c) {
    c.field("playSeq", &IsTouchAble::playSeq);
    c.field("an", &IsTouchAble::an);
    c.field("I_A", &IsTouchAble::I_A);
    c.field("NotThisOne", &IsTouchAble::NotThisOne);
    c.field("movable", &IsTouchAble::movable);
    c.field("dropArea", &IsTouchAble::dropArea);
    c.field("dropMargin", &IsTouchAble::dropMargin);
    c.field("notYetSource", &IsTouchAble::notYetSource);
    c.field("NotYet", &IsTouchAble::NotYet);
    c.field("offDishVoice", &IsTouchAble::offDishVoice);
    c.operation("TurnOnTouchable", &IsTouchAble::TurnOnTouchable);
    c.operation("UpdateThatObject", &IsTouchAble::UpdateThatObject);
    c.operation("CallEnum", &IsTouchAble::CallEnum);
    c.operation("IsItTouchable", &IsTouchAble::IsItTouchable);
    c.operation("SetTouchable", &IsTouchAble::SetTouchable);
}

void IsTouchAble::start() {
    _audioStuffForExpression = object().get_component_in_parent<AudioStuffForExpression>();
    _children.clear();
    for (engine::SpriteRenderer* r : object().get_components_in_children<engine::SpriteRenderer>())
        _children.emplace_back(r);
    _xp = object().get_component<engine::Animator>();
    rest_rotation_ = object().transform.rotation;
    rest_scale_ = object().transform.scale;
    // `movable` must already be true here: a false one reads as finished and winds the group down.
    CallEnum();
    if (engine::Object* child = object().find_child("GameObject"))
        childToDie = child;
    else
        world().log().write("kitchen: IsTouchAble: /" + object().name() +
                            " has no child \"GameObject\"");
}

void IsTouchAble::TurnOnTouchable() {
    playSeq = true;
    in_turn_ = this;
    show_arrow();
    // The pass begun in start() ends without waiting if `playSeq` was still false, so the turn
    // needs its own.
    CallEnum();
}

void IsTouchAble::show_arrow() {
    // The step can come before the group's own start has found its arrow.
    if (!childToDie) childToDie = object().find_child("GameObject");
    if (engine::Object* arrow = childToDie.get()) arrow->set_active(true);
}

void IsTouchAble::OutOfTurn() {
    // A group that has had its drop is no longer `movable`, so it stays still until it is removed.
    if (IsTouchAble* turn = in_turn_.get(); turn && turn->movable && turn->_xp)
        turn->_xp->play("x");
    if (engine::AudioSource* voice = notYetSource.get()) {
        voice->clip = NotYet;
        voice->play();
    }
}

void IsTouchAble::CallEnum() {
    start_routine(hint_loop());
}

// One pass, which starts a new routine instead of looping: begun at 0 s, it wiggles at 5 s and
// ends at 9 s, so the next wiggle comes at 14 s. A `movable` group without its turn matches
// neither branch and just ends.
engine::Routine IsTouchAble::hint_loop() {
    if (!movable) {
        flag = true;
    } else if (playSeq) {
        co_await engine::wait_seconds(5);
        if (movable && _xp) _xp->play("x");
        co_await engine::wait_seconds(4);
        if (movable)
            CallEnum();
        else
            flag = true;
    }
    if (flag) {
        if (_audioStuffForExpression) _audioStuffForExpression->StartCourt();
        UpdateThatObject();
    }
}

void IsTouchAble::MissedTheDish() {
    if (engine::AudioSource* voice = offDishVoice.get()) voice->play();
}

void IsTouchAble::UpdateThatObject() {
    // Switched off first, or the animator could write over the pose restored below.
    if (_xp) _xp->set_enabled(false);
    object().transform.rotation = rest_rotation_;
    object().transform.scale = rest_scale_;
    for (const auto& handle : _children)
        if (engine::SpriteRenderer* r = handle.get())
            if (auto* piece = r->object().get_component<TouchAndDragFood>())
                piece->audioClip = NotThisOne;
    if (engine::Object* child = childToDie.get()) world().destroy(*child);
    // A hint pass waking before the removal can call this a second time; only one removal may
    // start.
    if (!removing_) {
        removing_ = true;
        start_routine(remove_soon(), "remove_soon");
    }
}

// The object and its other pieces stay; their handle to this group then reads empty, so a press
// only plays their sound.
engine::Routine IsTouchAble::remove_soon() {
    co_await engine::wait_seconds(0.3f);
    if (engine::Animator* xp = _xp.get()) world().destroy(*xp);
    // Deferred to the end of the frame; the group's waiting hint loops end with it.
    world().destroy(*this);
}

// Either point is enough. A box from x = 2 to 6 with a margin of 1 takes x from 1 to 7, edges
// included.
bool IsTouchAble::lands_on_dish(engine::Vec2 finger, engine::Vec2 piece) const {
    engine::Object* area = dropArea.get();
    if (!area) return true;
    engine::Rect box;
    if (auto* r = area->get_component<engine::SpriteRenderer>(); r && r->sprite)
        box = r->bounds();
    else if (auto* c = area->get_component<engine::Collider2D>())
        box = c->bounds();
    else
        return true;
    auto inside = [&](engine::Vec2 p) {
        return p.x >= box.x - dropMargin && p.x <= box.x + box.width + dropMargin &&
               p.y >= box.y - dropMargin && p.y <= box.y + box.height + dropMargin;
    };
    return inside(finger) || inside(piece);
}
