/*
 * Registers the folder name as a field; spriteLoc() builds the path from it on each call.
 */
#include "game/icecream/SpriteLoc.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(SpriteLoc)

void SpriteLoc::describe(engine::ClassBuilder<SpriteLoc>& c) {
    c.field("spriteParentPath", &SpriteLoc::spriteParentPath);
}
