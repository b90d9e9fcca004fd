/*
 * Watches the screen's shape at each frame start and uses the world's held flag as its only record
 * of the current state. A change of shape flips the flag; going upright also notes the time and
 * speaks the hint. While the flag is set, draw adds a shade, the arrow and the phone to the
 * overlay, posed by the real time since the turn.
 */
#include "game/common/TurnToLandscape.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/world.h"

namespace {

// One loop of the picture: rest upright, turn, rest on the side, turn back quickly.
constexpr double rest_upright = 0.7, turn = 0.8, rest_side = 0.9, turn_back = 0.4;
// 2.8 seconds in all.
constexpr double loop = rest_upright + turn + rest_side + turn_back;
constexpr engine::Color sky{0.494f, 0.784f, 0.941f, 0.96f};

// Slow at both ends, quick in the middle: 0.25 gives about 0.16, 0.5 gives 0.5.
float ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return static_cast<float>(t * t * (3 - 2 * t));
}

// A picture of `height` pixels centred at `centre`, turned by `degrees`.
engine::DrawItem picture(const engine::Sprite& sprite, engine::Vec2 centre, float height,
                         float degrees) {
    engine::DrawItem item;
    item.sprite = &sprite;
    item.color = {1, 1, 1, 1};
    // Width follows the sprite's proportions; a sprite with no height is drawn square.
    const float width = sprite.size.y > 0 ? height * sprite.size.x / sprite.size.y : height;
    const engine::Affine2 place = engine::Affine2::trs(centre, degrees, {width, height});
    const engine::Vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) item.corners[i] = place.apply(corners[i]);
    return item;
}

}  // namespace

TurnToLandscape::TurnToLandscape(engine::World& world) : Service(world) {
    phone_ = world.assets().sprite(phone_picture);
    arrow_ = world.assets().sprite(arrow_picture);
    hint_ = world.assets().clip(spoken_hint);
}

float TurnToLandscape::phone_tilt(double seconds) {
    // Each phase subtracts its length before the next is tested. At 1.1 s, 0.4 s into the turn,
    // the tilt is -45; at 2.6 s it is -45 again on the way back.
    double t = std::fmod(std::max(seconds, 0.0), loop);
    if (t < rest_upright) return 0;
    t -= rest_upright;
    if (t < turn) return -90 * ease(t / turn);
    t -= turn;
    if (t < rest_side) return -90;
    return -90 * (1 - ease((t - rest_side) / turn_back));
}

void TurnToLandscape::frame_start() {
    engine::World& w = world();
    const engine::Vec2 screen = w.backend().screen_size();
    const bool upright = screen.x > 0 && screen.y > screen.x;
    // Without this the hint would be spoken again on every upright frame.
    if (upright == w.held()) return;
    w.set_held(upright);
    if (!upright) return;
    upright_since_ = w.backend().real_time();
    if (hint_ != nullptr) {
        // The sound goes straight to the backend, so the category's volume is applied here, and a
        // muted category plays nothing.
        const float volume = w.service<engine::Audio>().category_volume(hint_->category);
        if (volume > 0) w.backend().play_sound(*hint_, volume, false);
    }
}

void TurnToLandscape::draw() {
    engine::World& w = world();
    if (!w.held()) return;
    engine::DrawList& frame = w.draw_list();
    const engine::Vec2 screen = frame.screen_size;
    engine::DrawItem shade;
    shade.kind = engine::DrawItem::Kind::solid;
    shade.color = sky;
    shade.corners[0] = {0, 0};
    shade.corners[1] = {screen.x, 0};
    shade.corners[2] = screen;
    shade.corners[3] = {0, screen.y};
    frame.overlay.push_back(shade);
    const engine::Vec2 centre = screen * 0.5f;
    // On a 1080 by 1920 screen the arrow is 864 pixels high and the phone 518.
    const float size = std::min(screen.x, screen.y) * 0.8f;
    const double seconds = w.backend().real_time() - upright_since_;
    const float tilt = phone_tilt(seconds);
    if (arrow_ != nullptr) frame.overlay.push_back(picture(*arrow_, centre, size, tilt * 0.5f));
    if (phone_ != nullptr) frame.overlay.push_back(picture(*phone_, centre, size * 0.6f, tilt));
}
