/*
 * Turns touches into drags of one food piece and decides where it ends up. update() either watches
 * for a new press on the piece's own collider or follows the finger that began the drag. When that
 * touch ends, drop() puts the piece on the dish and destroys it, or sends it back through
 * glide_home(). The class-wide `dragging_` is set by begin_drag() and has to be cleared on both
 * ways out, or no other piece could be picked up.
 */
#include "game/kitchen/TouchAndDragFood.h"

#include <algorithm>
#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/kitchen/IngredientsActivate.h"

ENGINE_REGISTER(TouchAndDragFood)

engine::Ref<TouchAndDragFood> TouchAndDragFood::dragging_;

void TouchAndDragFood::describe(engine::ClassBuilder<TouchAndDragFood>& c) {
    c.field("audioSource", &TouchAndDragFood::audioSource);
    c.field("audioClip", &TouchAndDragFood::audioClip);
    c.field("audioSource_FruitName", &TouchAndDragFood::audioSource_FruitName);
    c.field("audioClip_FruitName", &TouchAndDragFood::audioClip_FruitName);
    c.field("glideSeconds", &TouchAndDragFood::glideSeconds);
    c.operation("PlayAudio", &TouchAndDragFood::PlayAudio);
    c.operation("PlayAudio_fruitName", &TouchAndDragFood::PlayAudio_fruitName);
}

void TouchAndDragFood::start() {
    locked = false;
    it = object().get_component_in_parent<IsTouchAble>();
    renderer_ = object().get_component<engine::SpriteRenderer>();
    collider_ = object().get_component<engine::Collider2D>();
    if (IsTouchAble* group = it.get()) {
        if (IngredientsActivate* chooser = group->I_A.get()) mode = chooser->_mode;
        anForThisStuff = group->an;
    }
    // Layer and place are taken once, before any drag, so a piece caught again in mid-glide still
    // returns to where it began.
    if (renderer_) home_layer_ = renderer_->sorting_layer();
    home_ = object().position();
}

bool TouchAndDragFood::group_in_play() const {
    // The group removes itself a moment after its first drop: an empty handle reads as
    // finished, never as memory that is gone.
    const IsTouchAble* group = it.get();
    return group && group->movable && group->playSeq;
}

bool TouchAndDragFood::group_waiting() const {
    const IsTouchAble* group = it.get();
    return group && group->movable && !group->playSeq;
}

void TouchAndDragFood::update() {
    engine::Input& input = world().input();
    if (locked) return;
    if (moving) {
        // The drag follows the finger that began it, found by its id: a second finger
        // pressing or lifting never moves or drops the piece.
        const engine::Touch* own = nullptr;
        for (int i = 0; i < input.touch_count(); ++i)
            if (input.touch(i).id == finger_) own = &input.touch(i);
        // A touch that is gone from the list without its end being handled here sends the piece
        // home instead of leaving it hanging.
        if (!own) return let_go_elsewhere();
        const engine::Vec2 p = input.screen_to_world(own->position);
        switch (own->phase) {
            case engine::TouchPhase::moved:
                object().set_position({p.x - deltaX, p.y - deltaY, 0});
                break;
            case engine::TouchPhase::ended:
                object().set_position({p.x - deltaX, p.y - deltaY, 0});
                drop(p);
                break;
            case engine::TouchPhase::cancelled:
                let_go_elsewhere();
                break;
            default:
                break;
        }
        return;
    }
    if (input.touch_count() == 0) return;
    const engine::Touch& first = input.touch(0);
    // A press counts just in the frame it begins, so a finger sliding onto a piece does not pick
    // it up.
    if (first.phase != engine::TouchPhase::began || !collider_) return;
    const engine::Vec2 p = input.screen_to_world(first.position);
    if (world().service<engine::Physics>().overlap_point(p) != collider_.get()) return;
    // A child reaches for any food on the trays: a piece whose turn has not come moves too, so
    // that letting it go can show which one comes first.
    if ((group_in_play() || group_waiting()) && !dragging_)
        begin_drag(p, first.id);
    else
        PlayAudio();
}

void TouchAndDragFood::begin_drag(engine::Vec2 p, int finger) {
    // A glide still running would go on moving the piece against the finger.
    stop_routine("glide_home");
    const engine::Vec3 at = object().position();
    // Keeps the grip point: a piece at x = 2 pressed at 2.5 gives 0.5, so a finger at 5 puts it at
    // 4.5 rather than jumping its centre under the finger.
    deltaX = p.x - at.x;
    deltaY = p.y - at.y;
    if (renderer_) renderer_->set_sorting_layer("UI - User");
    moving = true;
    finger_ = finger;
    dragging_ = this;
}

// Turn comes before place: a piece out of turn goes home even when it is let go right over the
// dish.
void TouchAndDragFood::drop(engine::Vec2 p) {
    IsTouchAble* group = it.get();
    if (group && !group_in_play()) {
        let_go_elsewhere();
        return group->OutOfTurn();
    }
    if (!group) return let_go_elsewhere();
    if (!group->lands_on_dish(p, object().position().xy())) {
        let_go_elsewhere();
        return group->MissedTheDish();
    }
    moving = false;
    // From here the drop is final: update() ignores the piece until it is destroyed, and clearing
    // `movable` below ends the group's turn before the dish moves on.
    locked = true;
    dragging_.reset();
    if (renderer_) renderer_->set_sorting_layer("Foreground");
    group->movable = false;
    IngredientsActivate* chooser = group->I_A.get();
    // A piece that woke before the choice took mode 0; the choice is known by now.
    if (mode == 0 && chooser) mode = chooser->_mode;
    // The state is named by the mode's number, so a hot dog, mode 2, plays "2".
    if (anForThisStuff) anForThisStuff->play(std::to_string(mode));
    // Has to come before UpdateThatObject, which swaps the pieces' clip for `NotThisOne`.
    PlayAudio();
    PlayAudio_fruitName();
    if (chooser) chooser->CallNextOne();
    group->UpdateThatObject();
    world().destroy(object());
}

void TouchAndDragFood::let_go_elsewhere() {
    moving = false;
    dragging_.reset();
    start_routine(glide_home(), "glide_home");
}

// Starts from wherever the piece was let go. With `glideSeconds` at 0 the loop is skipped and the
// piece jumps straight home.
engine::Routine TouchAndDragFood::glide_home() {
    const engine::Vec3 from = object().position();
    float t = 0;
    while (t < glideSeconds) {
        co_await engine::next_frame();
        t += world().clock().delta_time();
        // Eased out: quick at first, settling softly into place.
        const float left = 1 - std::min(t / glideSeconds, 1.0f);
        const float k = 1 - left * left;
        object().set_position(
            {from.x + (home_.x - from.x) * k, from.y + (home_.y - from.y) * k, home_.z});
    }
    object().set_position(home_);
    // Given back last, so the piece keeps its drag layer until it is in place.
    if (renderer_) renderer_->set_sorting_layer(home_layer_);
}

void TouchAndDragFood::PlayAudio() {
    if (!audioSource) return;
    audioSource->clip = audioClip;
    audioSource->play();
}

void TouchAndDragFood::PlayAudio_fruitName() {
    if (!audioSource_FruitName) {
        world().log().write("kitchen: TouchAndDragFood: /" + object().name() +
                            " has no audioSource_FruitName");
        return;
    }
    audioSource_FruitName->clip = audioClip_FruitName;
    audioSource_FruitName->play();
}
