#include "game/loading/loader_background.h"

#include "engine/backend/backend.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"

void set_loader_background(engine::Object* screen, const engine::Sprite* picture) {
    if (!screen) return;
    bool shown = false;
    for (engine::Image* image : screen->get_components_in_children<engine::Image>(true))
        if (image->object().name() == "LoaderBg") {
            image->sprite = picture;
            shown = true;
        }
    // The screen comes up a moment from now, covering the screen; a picture that large takes
    // longer than a frame to rasterise, so the backend may start on it now rather than stall
    // the loader's first frame.
    engine::Backend& backend = screen->world().backend();
    if (shown && picture && backend.wants_sprite_warm_up())
        backend.warm_up_sprite({picture, backend.screen_size()});
}
