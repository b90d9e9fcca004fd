#pragma once
// Holds a world object (a department's list board) at one side of the main camera's view, a
// margin in from its edge, on every screen shape: on a 4:3 tablet the board moves in from
// where a 16:9 screen would show it, on a long phone it stays beside the play instead of far
// out at the side. Where the board would take more than `widest_share` of the view's width or
// more than the view's height, it shrinks around its middle until it fits.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

class KeepInView : public engine::Component {
    ENGINE_CLASS(KeepInView)

  public:
    // The picture whose outline is the object's extent (the board's frame).
    engine::Ref<engine::SpriteRenderer> outline;
    std::string side = "left";   // "left" or "right"
    float margin = 0.25f;        // world units between the view's edge and the outline
    float widest_share = 0.24f;  // of the view's width

    void start() override;
    void late_update() override;

  private:
    engine::Vec3 initial_scale_;
    // The outline at the initial scale, relative to the object's position.
    engine::Rect extent_;
    float last_fit_ = 1;     // the shrink the position was last set for
    bool at_right_ = false;  // `side`, read once at start
    bool measured_ = false;
};
