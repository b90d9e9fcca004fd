/*
 * Registers the base class's fields and operations on the builder of a derived class, so that both
 * twins show the same names to scenes from one list.
 */
#pragma once
// The fields and operations both twins show to scenes; included by their source files only.
#include "engine/core/describe.h"
#include "game/shelf/shelf_picking_game.h"

namespace shelf_detail {

// A pointer to a base member does not match a builder for C by itself, so it is cast to a member
// of C first. This compiles only when C derives from ShelfPickingGame.
template <class C, class T>
void shared_field(engine::ClassBuilder<C>& c, const char* name, T ShelfPickingGame::*member) {
    c.field(name, static_cast<T C::*>(member));
}

template <class C>
void describe_shared(engine::ClassBuilder<C>& c) {
    shared_field(c, "LevelName", &ShelfPickingGame::LevelName);
    shared_field(c, "s_movement", &ShelfPickingGame::s_movement);
    shared_field(c, "s_levelName", &ShelfPickingGame::s_levelName);
    shared_field(c, "final_pos", &ShelfPickingGame::final_pos);
    shared_field(c, "img_no", &ShelfPickingGame::img_no);
    shared_field(c, "loaderObject", &ShelfPickingGame::loaderObject);
    c.operation("click", static_cast<void (C::*)(engine::Object*)>(&ShelfPickingGame::click));
    c.operation("fn_chkComplet", static_cast<void (C::*)()>(&ShelfPickingGame::fn_chkComplet));
    c.operation("fn_addOtherLevels",
                static_cast<void (C::*)(std::string)>(&ShelfPickingGame::fn_addOtherLevels));
}

}  // namespace shelf_detail
