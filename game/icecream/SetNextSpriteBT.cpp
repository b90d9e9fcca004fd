/*
 * Sets an option button's picture once, in awake, from the controller's folder and earlier choice.
 * The controller is reached through the object in `FuncToSpawnTheItem`, not through the parents as
 * in IceStepPicture, so a button may sit anywhere in the scene as long as that field is set.
 */
#include "game/icecream/SetNextSpriteBT.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/common/sprite_folder.h"
#include "game/icecream/SetAndReturnItem.h"

ENGINE_REGISTER(SetNextSpriteBT)

void SetNextSpriteBT::describe(engine::ClassBuilder<SetNextSpriteBT>& c) {
    c.field("_sVal", &SetNextSpriteBT::_sVal);
    c.field("FuncToSpawnTheItem", &SetNextSpriteBT::FuncToSpawnTheItem);
}

void SetNextSpriteBT::awake() {
    SetAndReturnItem* controller =
        FuncToSpawnTheItem ? FuncToSpawnTheItem->get_component<SetAndReturnItem>() : nullptr;
    if (!controller) {
        world().log().write("icecream: SetNextSpriteBT on \"" + object().name() +
                            "\" has no controller; the button keeps its picture");
        return;
    }
    const auto sprites = game::load_sprite_folder(world(), controller->SpritePath);
    // `_sVal` = 1 and HL_1 = 2 give 1 + 6 + 3 = 10, the same entry IceTop picks with `OvO` 0 once
    // HL_2 is 1.
    const engine::Sprite* picture =
        game::sprite_at(world(), sprites, _sVal + 3 * controller->HL_1 + 3, controller->SpritePath,
                        "icecream: SetNextSpriteBT on \"" + object().name() + "\"");
    if (!picture) return;
    // An Image wins when the object has both; the sprite renderer is tried only without one.
    if (auto* image = object().get_component<engine::Image>())
        image->sprite = picture;
    else if (auto* renderer = object().get_component<engine::SpriteRenderer>())
        renderer->sprite = picture;
}
