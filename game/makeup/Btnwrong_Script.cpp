/*
 * The operations work as separate steps, tied together by the scene's objects and not by any state
 * kept here. wrong shows the wrong-choice doll and sets her "Wtrue" flag; wrongF hides her, shows
 * the doll and face parts again and clears the flag. Char_Disabling hides the parts listed in
 * doll_face::posing, and the other operations each play one sound by name.
 */
#include "game/makeup/Btnwrong_Script.h"

#include "engine/anim/animator.h"
#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "game/common/behaviour_lookup.h"
#include "game/makeup/doll_face.h"

ENGINE_REGISTER(Btnwrong_Script)

void Btnwrong_Script::describe(engine::ClassBuilder<Btnwrong_Script>& c) {
    c.field("Dolly_wrong", &Btnwrong_Script::Dolly_wrong);
    c.field("Dolly_Idel", &Btnwrong_Script::Dolly_Idel);
    c.field("lip_", &Btnwrong_Script::lip_);
    c.field("eyeL", &Btnwrong_Script::eyeL);
    c.field("eyeR", &Btnwrong_Script::eyeR);
    c.operation("wrong", &Btnwrong_Script::wrong);
    c.operation("wrongF", &Btnwrong_Script::wrongF);
    c.operation("Char_Disabling", &Btnwrong_Script::Char_Disabling);
    c.operation("wrong1", &Btnwrong_Script::wrong1);
    c.operation("wrong2", &Btnwrong_Script::wrong2);
    c.operation("TryAgain", &Btnwrong_Script::TryAgain);
}

void Btnwrong_Script::set_wrong_pose(bool on) {
    // Looked up among all objects: the wrong-choice doll may just have been hidden.
    if (engine::Object* o = world().find_any("WrongDollyyy"))
        if (auto* a = o->get_component<engine::Animator>()) a->set_bool("Wtrue", on);
}

void Btnwrong_Script::wrong() {
    // Showing this doll does not hide the usual one; that takes a separate call of Char_Disabling.
    if (Dolly_wrong) Dolly_wrong->set_active(true);
    set_wrong_pose(true);
}

void Btnwrong_Script::wrongF() {
    if (Dolly_wrong) Dolly_wrong->set_active(false);
    // These are reached through references, not names, because a lookup with find would miss them
    // while they are hidden.
    for (engine::Object* o : {Dolly_Idel.get(), lip_.get(), eyeL.get(), eyeR.get()})
        if (o) o->set_active(true);
    set_wrong_pose(false);
}

void Btnwrong_Script::Char_Disabling() {
    // Gathered first: hiding the doll hides her face parts from the lookup as well.
    std::vector<engine::Object*> parts;
    // Names that are not found are skipped, so calling this again while the parts are hidden
    // changes nothing.
    for (std::string_view name : doll_face::posing)
        if (engine::Object* o = world().find(name)) parts.push_back(o);
    for (engine::Object* o : parts) o->set_active(false);
}

void Btnwrong_Script::wrong1() {
    game::play_sound_of(world(), "Wow");
}
void Btnwrong_Script::wrong2() {
    game::play_sound_of(world(), "WeDont");
}
void Btnwrong_Script::TryAgain() {
    game::play_sound_of(world(), "Tryagin");
}
