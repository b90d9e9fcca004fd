#include "game/loading/loader_background.h"

#include "engine/ui/image.h"

void set_loader_background(engine::Object* screen, const engine::Sprite* picture) {
    if (!screen) return;
    for (engine::Image* image : screen->get_components_in_children<engine::Image>())
        if (image->object().name() == "LoaderBg") image->sprite = picture;
}
