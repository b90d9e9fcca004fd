/*
 * Plays a department's party and, in a separate call, swaps it for the exit loader. Nothing here
 * waits, so the caller sets the time between the two calls. Objects are looked up by name at each
 * call, and both steps use the same confetti names.
 */
#include "game/department/department_end.h"

#include "engine/audio/particle_system.h"
#include "game/common/behaviour_lookup.h"
#include "game/department/department_table.h"
#include "game/loading/loader_background.h"

namespace department {

namespace {

constexpr std::string_view confetti[] = {"partyR", "partyL"};

}  // namespace

void celebrate(engine::World& world) {
    game::play_sound_of(world, "aud_party");
    for (std::string_view name : confetti)
        if (engine::Object* o = world.find(name))
            if (auto* fx = o->get_component_in_children<engine::ParticleSystem>()) fx->play();
    game::play_sound_of(world, "aud_wellDone");
    game::play_sound_of(world, "aud_chear");
}

void leave_for_floor(engine::World& world, engine::Object* exit_loader,
                     std::string_view level_name) {
    // Done before the loader check, so the confetti goes away even when there is no exit loader.
    for (std::string_view name : confetti)
        if (engine::Object* o = world.find(name)) o->set_active(false);
    if (!exit_loader) {
        world.log().write("department: \"" + std::string(level_name) +
                          "\" has no exit loader; the child stays in the department");
        return;
    }
    // Shown before the table is read: an unreadable table or an unknown level costs only the
    // picture, not the way out.
    exit_loader->set_active(true);
    std::string error;
    if (auto rows = read_department_table(world.assets(), &error)) {
        if (const DepartmentRow* row = find_department(*rows, level_name))
            if (const engine::Sprite* picture = world.assets().sprite(row->loader))
                set_loader_background(exit_loader, picture);
    }
}

}  // namespace department
