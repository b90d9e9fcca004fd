/*
 * On start, loads the folder the subclass names, finds the nearest SetCake and puts one picture of
 * the folder into the sprite renderer. The choice is read at that moment, so a later press does
 * not change a picture already showing.
 */
#include "game/cake/CakeLayerPicture.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/cake/SetCake.h"
#include "game/common/sprite_folder.h"

ENGINE_REGISTER(CakeLayerPicture)

void CakeLayerPicture::describe(engine::ClassBuilder<CakeLayerPicture>&) {}

void CakeLayerPicture::start() {
    show_layer();
}

SetCake* CakeLayerPicture::step_choice() {
    SetCake* choice = object().get_component_in_parent<SetCake>();
    if (!choice)
        world().log().write("cake: " + class_info().name + " on \"" + object().name() +
                            "\" has no SetCake above it; it shows choice 0");
    return choice;
}

bool CakeLayerPicture::show_layer() {
    _spritePath = folder();
    _sprites = game::load_sprite_folder(world(), _spritePath);
    SetCake* choice = step_choice();
    // Without a SetCake the layer falls back to choice 0, still shifted by the offset.
    _cakeCompVal = choice ? choice->_val : 0;
    const engine::Sprite* picture =
        game::sprite_at(world(), _sprites, _cakeCompVal + offset(), _spritePath,
                        "cake: " + class_info().name + " on \"" + object().name() + "\"");
    auto* renderer = object().get_component<engine::SpriteRenderer>();
    // The renderer keeps its old sprite when this returns false.
    if (!picture || !renderer) return false;
    renderer->sprite = picture;
    return true;
}
