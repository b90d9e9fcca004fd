/*
 * Flattens the canvases into one back-to-front list of elements with their clip and layout, and
 * uses it both to draw and to find what the pointer is on. draw() walks the list forwards and
 * hit_test() backwards, so what is painted last is hit first. begin_frame() carries a press from
 * frame to frame in pressed_, drag_view_ and dragging_ until release() clears them. elements_ is
 * shared scratch that every pass refills, so no reference into it may be held across a hit test.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

namespace {
std::optional<Rect> intersect(std::optional<Rect> a, const Rect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->width, b.x + b.width),
          y1 = std::min(a->y + a->height, b.y + b.height);
    // Rectangles that do not meet give a size of 0, not a negative one: spans 0 to 10 and 20 to 30
    // give x0 = 20, x1 = 10 and width 0. The result still clips, whereas an empty optional would
    // mean no clip.
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Color multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

bool catches_pointer(const Object& o) {
    if (const Image* i = o.get_component<Image>(); i && i->enabled() && i->raycast_target)
        return true;
    if (const Text* t = o.get_component<Text>(); t && t->enabled() && t->raycast_target)
        return true;
    return false;
}

// What an image's and a text's items share: the kind, the corners of the element's
// rectangle, the tint, the scroll views' clip and the element it comes from.
DrawItem element_item(DrawItem::Kind kind, const Rect& r, Color color,
                      const std::optional<Rect>& clip, const Object& element) {
    DrawItem item;
    item.kind = kind;
    // Counter-clockwise from the bottom left, with y running up.
    item.corners[0] = {r.x, r.y};
    item.corners[1] = {r.x + r.width, r.y};
    item.corners[2] = {r.x + r.width, r.y + r.height};
    item.corners[3] = {r.x, r.y + r.height};
    item.color = color;
    item.clip = clip;
    item.object_id = element.slot_id().index;
    return item;
}
}  // namespace

Ui::Ui(World& world) : Service(world) {
    world.input().set_pointer_over_ui_test([this](Vec2 p) { return hit_test(p) != nullptr; });
}

Ui::~Ui() {
    // The test set in the constructor captures this object, so input must let go of it before the
    // object is gone.
    world().input().set_pointer_over_ui_test({});
}

void Ui::add(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
}

void Ui::remove(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& r) {
        Canvas* c = r.get();
        // Entries whose canvas no longer exists are swept out on the same pass.
        return c == nullptr || c == &canvas;
    });
}

std::vector<Canvas*> Ui::sorted_canvases() const {
    // Returns a copy, so the caller's list outlives the next sort.
    return sort_canvases();
}

const std::vector<Canvas*>& Ui::sort_canvases() const {
    order_.clear();
    ranked_.clear();
    sorted_.clear();
    for (const auto& r : canvases_) {
        Canvas* c = r.get();
        if (!c || !c->is_active_and_enabled()) continue;
        // A canvas inside another one is laid out and drawn as part of the outer one.
        bool nested = false;
        for (Object* p = c->object().parent(); p && !nested; p = p->parent())
            nested = p->get_component<Canvas>();
        if (!nested) ranked_.emplace_back(0, c);
    }
    // Hierarchy order breaks ties; finding it walks every object, which one canvas (most
    // scenes) does not need.
    if (ranked_.size() > 1) {
        world().collect_objects(order_, false);
        // The rank is the position in the hierarchy: of two canvases with equal sorting_order at
        // positions 4 and 9, the first is drawn first and lies underneath.
        for (auto& [rank, c] : ranked_)
            rank = static_cast<std::size_t>(std::find(order_.begin(), order_.end(), &c->object()) -
                                            order_.begin());
    }
    std::sort(ranked_.begin(), ranked_.end(), [](const auto& a, const auto& b) {
        if (a.second->sorting_order != b.second->sorting_order)
            return a.second->sorting_order < b.second->sorting_order;
        return a.first < b.first;
    });
    for (auto& [rank, c] : ranked_) sorted_.push_back(c);
    return sorted_;
}

// Lists a parent before its children, so children are drawn over it. The clip is passed by value,
// so narrowing it affects this subtree and not the siblings. An inactive object drops its whole
// subtree.
void Ui::collect_from(Object& o, std::optional<Rect> clip,
                      const std::optional<UiRect::Layout>& layout,
                      std::vector<Element>& out) const {
    if (!o.active_in_hierarchy() || o.is_being_destroyed()) return;
    // Added before the clip is narrowed: a viewport's own image is cut by outer scroll views, not
    // by its own.
    out.push_back({&o, clip, layout});
    if (ScrollView* view = o.get_component<ScrollView>(); view && view->enabled() && layout)
        clip = intersect(clip, layout->rect);
    for (const auto& child : o.children())
        collect_from(*child, clip, UiRect::layout_in(*child, layout), out);
}

void Ui::collect_elements(std::vector<Element>& out) const {
    out.clear();
    for (Canvas* c : sort_canvases())
        collect_from(c->object(), std::nullopt, UiRect::layout_of(c->object()), out);
}

Object* Ui::hit_test(Vec2 p) {
    // Collected afresh, since scrolling or scene changes may have moved elements since the last
    // pass.
    collect_elements(elements_);
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        if (!catches_pointer(*it->object)) continue;
        if (it->clip && !it->clip->contains(p)) continue;
        if (it->layout && it->layout->rect.contains(p)) return it->object;
    }
    return nullptr;
}

bool Ui::pointer_over_ui() const {
    return world().input().pointer_over_ui();
}

void Ui::begin_frame() {
    const PointerGesture& g = world().input().gesture();
    if (!g.in_progress()) {
        release();
        return;
    }
    // There is no return in this branch, so a press and release within one frame still reach the
    // click test below.
    if (g.went_down()) {
        Object* hit = hit_test(g.press_position());
        pressed_ = hit;
        ScrollView* view = hit ? hit->get_component_in_parent<ScrollView>() : nullptr;
        drag_view_ = view && view->is_active_and_enabled() ? view : nullptr;
        dragging_ = false;
    }
    if (g.cancelled()) {
        release();
        return;
    }
    if (!g.went_up()) {
        if (ScrollView* view = drag_view_.get()) {
            Vec2 travel = g.position() - g.press_position();
            // Travel is measured from the press. At 6 pixels nothing moves; at 12 the drag starts
            // and the content moves by all 12, catching up with the pointer. After that each frame
            // adds just its own delta.
            if (!dragging_ && travel.length() > drag_threshold) {
                dragging_ = true;
                view->drag_by(travel);
            } else if (dragging_) {
                view->drag_by(g.delta());
            }
        }
        return;
    }
    // A drag ends with its last delta and never clicks, even if the pointer is back over the
    // button.
    if (dragging_) {
        if (ScrollView* view = drag_view_.get()) view->drag_by(g.delta());
    } else {
        auto button_of = [](Object* o) -> Button* {
            Button* b = o ? o->get_component_in_parent<Button>() : nullptr;
            return b && b->is_active_and_enabled() ? b : nullptr;
        };
        Button* down = button_of(pressed_.get());
        Button* up = button_of(hit_test(g.position()));
        // Buttons are compared, not the elements hit, so pressing a button's label and releasing
        // on its picture still clicks. The null test keeps two misses from counting as a match.
        if (down && down == up) down->click();
    }
    release();
}

void Ui::release() {
    pressed_.reset();
    drag_view_.reset();
    dragging_ = false;
}

void Ui::draw() {
    collect_elements(elements_);
    auto& out = world().draw_list().overlay;
    for (const Element& e : elements_) {
        const Image* image = e.object->get_component<Image>();
        const Text* text = e.object->get_component<Text>();
        if (!(image && image->enabled()) && !(text && text->enabled())) continue;
        const std::optional<UiRect::Layout>& layout = e.layout;
        if (!layout) continue;
        if (image && image->enabled()) {
            Color tint = image->color;
            // The tint comes from a button on the same object as the image; a text on that object
            // keeps its own colour.
            if (const Button* b = e.object->get_component<Button>())
                tint = multiply(tint, b->tint());
            DrawItem item =
                element_item(image->sprite ? DrawItem::Kind::sprite : DrawItem::Kind::solid,
                             layout->rect, tint, e.clip, *e.object);
            item.sprite = image->sprite;
            item.fill = image->fill_method;
            // fill_amount is a public field, and assigning it directly bypasses the clamp in its
            // setter.
            item.fill_amount = clamp01(image->fill_amount);
            item.fill_origin = image->fill_origin;
            item.fill_clockwise = image->fill_clockwise;
            out.push_back(item);
        }
        // Added after the image, so an object with both shows its text on top.
        if (text && text->enabled() && !text->text.empty()) {
            DrawItem item =
                element_item(DrawItem::Kind::text, layout->rect, text->color, e.clip, *e.object);
            item.text = text->text;
            // Layout units become pixels by the vertical scale: size 32 at a scale of 1.5 is drawn
            // at 48.
            item.font_size = text->font_size * layout->pixel_scale.y;
            item.align = text->alignment;
            out.push_back(item);
        }
    }
}

void Ui::scene_changed() {
    // A press begun in the old scene must not end as a click or a drag in the new one.
    release();
}

}  // namespace engine
