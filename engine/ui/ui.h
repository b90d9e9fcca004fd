#pragma once
// The interface service: pointer events and drawing of every canvas.
//
// begin_frame (before the world's raycaster): finds the topmost element under the pointer
// that catches it (an enabled Image or Text with raycast_target, inside the clip of its
// scroll views), turns a press and a release of the pointer gesture (Input::gesture()) over
// the same Button into a click, drags scroll views (a move beyond drag_threshold pixels after
// a press inside one cancels the click) and answers Input::pointer_over_ui().
// draw: appends the interface to world.draw_list().overlay, back to front by canvas
// sorting order, then hierarchy order.
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/service.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Ui : public Service {
  public:
    static constexpr float drag_threshold = 10;  // pixels

    explicit Ui(World& world);
    ~Ui() override;
    ServiceOrder order() const override { return ServiceOrder::interface; }
    void begin_frame() override;
    void draw() override;
    void scene_changed() override;

    // The topmost object under a screen point whose Image or Text catches the pointer.
    Object* hit_test(Vec2 screen_point);
    bool pointer_over_ui() const;

    // Canvases in drawing order (back to front).
    std::vector<Canvas*> sorted_canvases() const;

    void add(Canvas& canvas);
    void remove(Canvas& canvas);

  private:
    struct Element {
        Object* object;
        std::optional<Rect> clip;
        std::optional<UiRect::Layout> layout;
    };
    void collect_elements(std::vector<Element>& out) const;
    void collect_from(Object& o, std::optional<Rect> clip,
                      const std::optional<UiRect::Layout>& layout, std::vector<Element>& out) const;
    // Fills sorted_ (drawing order); what it returns lives until the next call.
    const std::vector<Canvas*>& sort_canvases() const;
    void release();  // forgets the press

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Element> elements_;  // reused each pass
    // Scratch of sort_canvases, kept so a frame allocates nothing once they have grown.
    mutable std::vector<Object*> order_;
    mutable std::vector<std::pair<std::size_t, Canvas*>> ranked_;
    mutable std::vector<Canvas*> sorted_;
    Ref<Object> pressed_;        // the element the pointer went down on
    Ref<ScrollView> drag_view_;  // the scroll view under the press
    bool dragging_ = false;
};

}  // namespace engine
