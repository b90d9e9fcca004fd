#pragma once
// The end every department shares, after its goods are in the cart
// (scr_level_ctrl::add_goods_to_cart, once per good, with the department's level name):
// a party, then the exit loader that takes the child back to the floor.
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace department {

// The party: the sounds of "aud_party", "aud_wellDone" and "aud_chear" and the confetti of
// "partyR" and "partyL" (the department frame's party objects). Missing ones are skipped.
void celebrate(engine::World& world);

// The party is put away and the exit loader shows, with the loader picture that the table of
// departments gives `level_name` (the one its door showed on the way in). An exit loader
// (flag 0, chl 2) starts loading the floor as it shows.
void leave_for_floor(engine::World& world, engine::Object* exit_loader,
                     std::string_view level_name);

}  // namespace department
