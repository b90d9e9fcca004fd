/*
 * Checks each mouse press against a fixed pixel strip and plays the sound at most once per frame.
 */
#include "game/common/Button_Click.h"

#include "engine/core/describe.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"

ENGINE_REGISTER(Button_Click)

void Button_Click::describe(engine::ClassBuilder<Button_Click>& c) {
    c.field("sound", &Button_Click::sound);
}

void Button_Click::start() {
    audiorect = {20, 20, 100, 20};
}

void Button_Click::on_input_event() {
    engine::Input& input = world().input();
    if (!input.mouse_went_down()) return;
    const std::uint64_t frame = world().clock().frame_count();
    if (frame == played_frame_) return;
    const engine::Vec2 mouse = input.mouse_position();
    // The mouse counts y from the bottom and the strip from the top, so y is flipped: on a screen
    // 600 high, a mouse y of 570 becomes 30, inside the strip's 20 to 40.
    const float from_top = world().service<engine::Platform>().screen_size().y - mouse.y;
    const bool inside = mouse.x >= audiorect.x && mouse.x < audiorect.x + audiorect.width &&
                        from_top >= audiorect.y && from_top < audiorect.y + audiorect.height;
    if (!inside) return;
    played_frame_ = frame;
    if (sound) sound->play();
}
