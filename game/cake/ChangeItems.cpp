/*
 * Steps through a list of groups, with i as both the number of steps taken and the index of the
 * next group. SetGameObjActive shows a group and moves i on; DisablePrev then hides the one two
 * places back, so it belongs after the new group is shown.
 */
#include "game/cake/ChangeItems.h"

#include <string>

#include "engine/core/describe.h"
#include "engine/core/world.h"

ENGINE_REGISTER(ChangeItems)

void ChangeItems::describe(engine::ClassBuilder<ChangeItems>& c) {
    c.field("gameObj", &ChangeItems::gameObj);
    c.field("anim", &ChangeItems::anim);
    c.operation("_PlayAnimationForSet1", &ChangeItems::_PlayAnimationForSet1);
    c.operation("_PlayAnimationForSet2", &ChangeItems::_PlayAnimationForSet2);
    c.operation("SetGameObjActive", &ChangeItems::SetGameObjActive);
    c.operation("DisablePrev", &ChangeItems::DisablePrev);
}

void ChangeItems::start() {
    // Despite the numbers, the method for set 2 plays ShelfMove1, and the shelf opens with it.
    _PlayAnimationForSet2();
}

void ChangeItems::_PlayAnimationForSet1() {
    if (anim) anim->play("ShelfMove2");
    world().log().write("Playing 1");
}

void ChangeItems::_PlayAnimationForSet2() {
    if (anim) anim->play("ShelfMove1");
    world().log().write("Playing 2");
}

void ChangeItems::SetGameObjActive() {
    if (i < 0 || i >= static_cast<int>(gameObj.size())) {
        world().log().write("cake: ChangeItems on \"" + object().name() + "\" has no group " +
                            std::to_string(i) + " to show (" + std::to_string(gameObj.size()) +
                            " in its list)");
        return;
    }
    // An empty slot shows nothing but still moves the count on.
    if (engine::Object* o = gameObj[static_cast<std::size_t>(i)].get()) o->set_active(true);
    ++i;
}

void ChangeItems::DisablePrev() {
    if (i == 1) return;
    // After two groups i is 2 and this gives 0, the first group; before any it gives -2, which is
    // logged.
    const int previous = i - 2;
    if (previous < 0 || previous >= static_cast<int>(gameObj.size())) {
        world().log().write("cake: ChangeItems on \"" + object().name() +
                            "\": no group before the latest to hide (shown " + std::to_string(i) +
                            ")");
        return;
    }
    if (engine::Object* o = gameObj[static_cast<std::size_t>(previous)].get()) o->set_active(false);
}
