/*
 * Registers the component and exposes its animator reference as a field.
 */
#include "game/common/PlayAnim.h"

#include "engine/core/describe.h"

ENGINE_REGISTER(PlayAnim)

void PlayAnim::describe(engine::ClassBuilder<PlayAnim>& c) {
    c.field("anime", &PlayAnim::anime);
}
