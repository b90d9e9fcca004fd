#pragma once
// A scroll view sits on the viewport object (which has a UiRect): it clips everything under
// it to the viewport and moves its `content` (a child with a UiRect, its top laid at the
// viewport's top) up and down when the pointer drags inside the viewport. The offset runs
// from 0 (content top at the viewport top) to how far the content overhangs the viewport.
#include "engine/core/component.h"

namespace engine {

class UiRect;

class ScrollView : public Component {
    ENGINE_CLASS(ScrollView)
  public:
    Ref<Object> content;
    bool vertical = true;
    bool horizontal = false;

    // Layout units the content is moved up from its rest position.
    Vec2 content_offset() const { return offset_; }
    void set_content_offset(Vec2 offset);
    // The largest offset the content allows (0 when it fits in the viewport).
    Vec2 max_offset() const;
    // Moves the content by a drag of `pixels` on screen.
    void drag_by(Vec2 pixels);

    void start() override;

  private:
    void apply();
    Vec2 offset_;
    Vec2 rest_;  // the content's anchored position at offset 0
    bool rest_known_ = false;
};

}  // namespace engine
