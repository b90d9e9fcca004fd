#include "app/autoplay/finger_overlay.h"

#include "app/autoplay/autoplayer.h"

void FingerOverlay::present(const engine::DrawList& frame) {
    if (!player_ || !finger_ || !player_->in_control() || !player_->finger().has_touched()) {
        window_.present(frame);
        return;
    }
    with_finger_ = frame;
    const engine::Vec2 tip = player_->finger().position();
    // About an eighth of the screen's height: seen from the sofa, small beside a tap target.
    const float height = frame.screen_size.y * 0.13f;
    const float width = height * 160.0f / 220.0f;
    // The picture's tip sits 62/160 across and at its top edge.
    const float left = tip.x - width * (62.0f / 160.0f);
    const float bottom = tip.y - height;
    engine::DrawItem item;
    item.sprite = finger_;
    item.corners[0] = {left, bottom};
    item.corners[1] = {left + width, bottom};
    item.corners[2] = {left + width, tip.y};
    item.corners[3] = {left, tip.y};
    // Lifted, the finger fades a little, so a press reads as a press.
    item.color = {1, 1, 1, player_->finger().pressed() ? 1.0f : 0.65f};
    with_finger_.overlay.push_back(item);
    window_.present(with_finger_);
}
