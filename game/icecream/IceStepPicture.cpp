/*
 * Runs one fixed sequence in awake: find the controller, copy its folder and earlier choice, ask
 * the subclass for an index, swap the sprite, then call after_shown. Subclasses supply only the
 * formula and, if they need it, the last hook, through which they may change the controller.
 */
#include "game/icecream/IceStepPicture.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "game/common/sprite_folder.h"
#include "game/icecream/SetAndReturnItem.h"

ENGINE_REGISTER(IceStepPicture)

void IceStepPicture::describe(engine::ClassBuilder<IceStepPicture>&) {}

void IceStepPicture::awake() {
    SetAndReturnItem* controller = object().get_component_in_parent<SetAndReturnItem>();
    if (!controller) {
        world().log().write("icecream: " + class_info().name + " on \"" + object().name() +
                            "\" has no SetAndReturnItem above it; the picture stays");
        return;
    }
    // The copies are taken before after_shown, so `_bVal` keeps the earlier choice even when the
    // hook replaces HL_1.
    _spritePath = controller->SpritePath;
    _sprites = game::load_sprite_folder(world(), _spritePath);
    _bVal = controller->HL_1;
    if (std::optional<int> index = sprite_index(*controller)) {
        const engine::Sprite* picture =
            game::sprite_at(world(), _sprites, *index, _spritePath,
                            "icecream: " + class_info().name + " on \"" + object().name() + "\"");
        auto* renderer = object().get_component<engine::SpriteRenderer>();
        if (picture && renderer) renderer->sprite = picture;
    }
    // Reached even when no index, picture or renderer was found, so a subclass's change to the
    // choices does not depend on the sprite being shown.
    after_shown(*controller);
}
