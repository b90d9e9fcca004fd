#pragma once
// What every department shares, in one include. How to add a department:
//
// 1. A row in content/departments.json: its key (the stem of its art and its floor loader),
//    its level name (the name of its door, of its entry "img_" + level under "lvl_sprites",
//    and of its add-goods calls), its scene name and build index (the scene's place in
//    content/scenes/build_list.json), its door picture, its list pictures, its loader
//    picture and its colour. Then run tools/art/floor.py and tools/art/rest.py (door and
//    loader art), tools/art/fix_gradient_units.py on content/art, and
//    tools/scenes/floor_scene.py (its door, loader and entry on the floor).
// 2. Its scene file, content/scenes/<scene>.json, made from the department parts of
//    content/templates/department/ (see content/README.md, "Department scenes"): the
//    camera, the list board, the picking pieces, the party and the exit loader come from
//    there; the file adds its backdrop, its own game objects and its controller. The
//    controller's level name is a field set in the scene (`LevelName`), never a literal in
//    its class.
// 3. Its behaviours in game/<area>/, which use this kit:
//    - at start, once its own rows show their goods (the fill takes every empty picture),
//      fill the list with the trip's other departments:
//        fn_addOtherLevels(world(), list_pictures, LevelName);
//    - when the child is done, each good into the cart:
//        scr_level_ctrl::add_goods_to_cart(world(), sprite, size, clip, LevelName);
//      then the party, and a moment later the way back to the floor:
//        department::celebrate(world());
//        co_await engine::wait_seconds(4);
//        department::leave_for_floor(world(), loaderObject.get(), LevelName);
#include "game/department/department_end.h"
#include "game/department/department_table.h"
#include "game/department/other_departments.h"
#include "game/trip/scr_level_ctrl.h"
