#include "tests/support/screen_check.h"

#include <algorithm>
#include <cstdio>

#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/physics/tap_trigger.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_rect.h"
#include "game/common/CameraScript_ScreenRatio.h"
#include "game/common/CameraScript_ScreenRatio_Height.h"

namespace testing_support {

namespace {

using engine::Rect;
using engine::Vec2;

// A pixel or two of rounding either way is not a cut.
constexpr float slack = 3;

std::string describe(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f, %.0f) %.0fx%.0f px", r.x, r.y, r.width, r.height);
    return text;
}

Vec2 middle(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

bool inside(const Rect& r, Vec2 screen) {
    return r.x >= -slack && r.y >= -slack && r.x + r.width <= screen.x + slack &&
           r.y + r.height <= screen.y + slack;
}

bool outside(const Rect& r, Vec2 screen) {
    return r.x >= screen.x || r.y >= screen.y || r.x + r.width <= 0 || r.y + r.height <= 0;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width &&
           a.y + slack < b.y + b.height && b.y + slack < a.y + a.height;
}

Rect on_screen(const engine::Camera& camera, const Rect& world_box) {
    const Vec2 a = camera.world_to_screen({world_box.x, world_box.y});
    const Vec2 b =
        camera.world_to_screen({world_box.x + world_box.width, world_box.y + world_box.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::string path_of(const engine::Object& o) {
    std::string path;
    for (const engine::Object* p = &o; p != nullptr; p = p->parent()) path = "/" + p->name() + path;
    return path;
}

bool is_under(const engine::Object& o, const engine::Object& ancestor) {
    for (const engine::Object* p = &o; p != nullptr; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// What a tap on a collider calls: the nearest active, enabled tap on it or its parents.
const engine::TapTrigger* tap_of(const engine::Object& o) {
    for (const engine::Object* p = &o; p != nullptr; p = p->parent())
        if (const auto* t = p->get_component<engine::TapTrigger>(); t && t->enabled()) return t;
    return nullptr;
}

// Whether an interface element takes clicks at all: a button on an element that catches the
// pointer.
bool clickable(const engine::Button& b) {
    if (!b.enabled() || !b.interactable) return false;
    const auto* image = b.object().get_component<engine::Image>();
    return image != nullptr && image->enabled() && image->raycast_target;
}

struct Board {
    const engine::Object* object;
    Rect rect;
    std::vector<Rect> rows;  // its shown list rows, on the screen
};

// The rows a list board shows: the pictures of its list's rows (the children of "Content").
std::vector<Rect> rows_of(engine::Object& board, const engine::Camera& camera) {
    std::vector<Rect> rows;
    for (auto* sprite : board.get_components_in_children<engine::SpriteRenderer>()) {
        const engine::Object* parent = sprite->object().parent();
        if (sprite->enabled() && sprite->sprite != nullptr && parent != nullptr &&
            parent->name() == "Content" && sprite->object().active_in_hierarchy())
            rows.push_back(on_screen(camera, sprite->bounds()));
    }
    return rows;
}

}  // namespace

LayoutRules rules_for_scene(const std::string& scene) {
    LayoutRules rules;
    rules.world_scrolls = scene == "Cart_Selection+MainLevel";
    rules.bars_wanted = scene == "test_screen";
    return rules;
}

LayoutReport check_layout(engine::World& world, const LayoutRules& rules) {
    LayoutReport report;
    const Vec2 screen = world.backend().screen_size();
    const float smallest = smallest_target_share * std::min(screen.x, screen.y);
    engine::Camera* camera = engine::Camera::main(world);
    auto& ui = world.service<engine::Ui>();
    auto& physics = world.service<engine::Physics>();
    physics.sync_transforms();
    auto fault = [&](const engine::Object& o, const std::string& why) {
        report.faults.push_back({path_of(o) + " " + why});
    };
    auto check_box = [&](const engine::Object& o, const Rect& r, bool may_run_off) {
        if (!may_run_off && !inside(r, screen)) fault(o, "is not inside the view: " + describe(r));
        if (std::min(r.width, r.height) < smallest)
            fault(o, "is smaller than a finger's target: " + describe(r) + ", at least " +
                         std::to_string(static_cast<int>(smallest)) + " px");
    };

    std::vector<engine::Object*> objects;
    world.collect_objects(objects, false);

    // The backdrop the camera is fitted to reaches every edge of the screen: no bars.
    for (engine::Object* o : objects) {
        if (rules.world_scrolls || rules.bars_wanted) break;
        const engine::SpriteRenderer* backdrop = nullptr;
        if (const auto* fit = o->get_component<CameraScript_ScreenRatio_Height>())
            backdrop = fit->BG_as_Camera_Refrence.get();
        else if (const auto* width_fit = o->get_component<CameraScript_ScreenRatio>())
            backdrop = width_fit->BG_as_Camera_Refrence.get();
        if (backdrop == nullptr || camera == nullptr) continue;
        const Rect r = on_screen(*camera, backdrop->bounds());
        if (r.x > slack || r.y > slack || r.x + r.width < screen.x - slack ||
            r.y + r.height < screen.y - slack)
            fault(backdrop->object(), "leaves bars: the backdrop shows at " + describe(r));
    }

    std::vector<Board> boards;
    if (camera != nullptr)
        for (engine::Object* o : objects) {
            if (o->name() != "list_board") continue;
            std::optional<Rect> box;
            for (auto* sprite : o->get_components_in_children<engine::SpriteRenderer>()) {
                if (!sprite->enabled() || !sprite->object().active_in_hierarchy() ||
                    sprite->sprite == nullptr)
                    continue;
                const Rect b = sprite->bounds();
                if (!box) {
                    box = b;
                    continue;
                }
                const float x0 = std::min(box->x, b.x), y0 = std::min(box->y, b.y);
                const float x1 = std::max(box->x + box->width, b.x + b.width);
                const float y1 = std::max(box->y + box->height, b.y + b.height);
                box = Rect{x0, y0, x1 - x0, y1 - y0};
            }
            if (!box) continue;
            const Rect r = on_screen(*camera, *box);
            ++report.boards;
            if (!inside(r, screen)) fault(*o, "is not inside the view: " + describe(r));
            if (ui.hit_test(middle(r)) != nullptr) fault(*o, "is covered by the interface");
            boards.push_back({o, r, rows_of(*o, *camera)});
        }

    // A list board stands beside the play, not over it: no picture of the play (on the shelf
    // and goods layers) reaches under it. A see-through one is a glow that fades out long
    // before its box ends.
    for (const Board& b : boards)
        for (engine::Object* o : objects) {
            const auto* sprite = o->get_component<engine::SpriteRenderer>();
            if (sprite == nullptr || !sprite->enabled() || sprite->sprite == nullptr ||
                sprite->tint().a < 1 || is_under(*o, *b.object))
                continue;
            const std::string& layer = sprite->sorting_layer();
            if (layer != "Shelf" && layer != "Goods") continue;
            const Rect r = on_screen(*camera, sprite->bounds());
            if (overlaps(r, b.rect))
                fault(*o, "lies under the list board " + describe(b.rect) + ": " + describe(r));
        }

    // An open panel's shade over the whole screen takes every tap outside the panel: what
    // lies under it waits until the panel closes. A shade over part of the screen, or one
    // with no button beside it to close its panel, is a fault.
    std::vector<const engine::Object*> open_panels;
    for (const engine::Object* o : objects) {
        const auto* image = o->get_component<engine::Image>();
        const auto* rect = o->get_component<engine::UiRect>();
        if (image == nullptr || rect == nullptr || !image->enabled() || !image->raycast_target ||
            o->get_component<engine::Button>() != nullptr || o->parent() == nullptr)
            continue;
        const Rect r = rect->screen_rect();
        if (r.x > slack || r.y > slack || r.x + r.width < screen.x - slack ||
            r.y + r.height < screen.y - slack)
            continue;
        for (const auto* b : o->parent()->get_components_in_children<engine::Button>())
            if (clickable(*b)) {
                open_panels.push_back(o->parent());
                break;
            }
    }
    auto out_of_play = [&](const engine::Object& o) {
        if (open_panels.empty()) return false;
        for (const engine::Object* panel : open_panels)
            if (is_under(o, *panel)) return false;
        return true;
    };

    // A collider target in the world: in view and large, nothing of the interface over its
    // centre, a point query there finds what `reaches` accepts, and no list board over it.
    // `needed`: the next move touches it, so it must be in view; other world targets wholly
    // out of it wait there for their turn (the card machine before the goods are scanned, the
    // toy chart's other pages, the floor further along).
    auto check_in_world = [&](const engine::Object& o, const engine::Collider2D& collider,
                              bool needed, auto reaches) {
        const Rect box = collider.bounds();
        const Rect r = on_screen(*camera, box);
        if (!needed && (outside(r, screen) || out_of_play(o))) return;
        ++report.targets;
        check_box(o, r, rules.world_scrolls && !needed);
        const Vec2 centre = middle(r);
        if (engine::Object* over = ui.hit_test(centre))
            fault(o, "is covered at its centre by the interface " + path_of(*over));
        engine::Collider2D* found = physics.overlap_point(middle(box));
        if (found == nullptr || !reaches(found->object()))
            fault(o, "is covered at its centre by " +
                         (found ? path_of(found->object()) : std::string("nothing")));
        for (const Board& b : boards) {
            if (!is_under(o, *b.object)) {
                if (overlaps(r, b.rect)) fault(o, "lies under the list board " + describe(b.rect));
                continue;
            }
            // The board's own button must leave every row and its tick in sight.
            for (const Rect& row : b.rows)
                if (overlaps(r, row)) fault(o, "covers the list row at " + describe(row));
        }
    };

    for (engine::Object* o : objects) {
        if (const auto* button = o->get_component<engine::Button>(); button && clickable(*button)) {
            const auto* rect = o->get_component<engine::UiRect>();
            if (rect == nullptr) continue;
            const Rect r = rect->screen_rect();
            if (outside(r, screen)) continue;  // a panel parked off the screen until it is called
            if (out_of_play(*o)) continue;
            ++report.targets;
            check_box(*o, r, false);
            engine::Object* hit = ui.hit_test(middle(r));
            const engine::Button* reached =
                hit ? hit->get_component_in_parent<engine::Button>() : nullptr;
            if (reached != button)
                fault(*o, "is covered at its centre by " +
                              (hit ? path_of(*hit) : std::string("nothing")));
        }
        const auto* tap = o->get_component<engine::TapTrigger>();
        const auto* collider = o->get_component<engine::Collider2D>();
        if (camera == nullptr || tap == nullptr || !tap->enabled() || collider == nullptr ||
            !collider->in_world())
            continue;
        check_in_world(*o, *collider, false,
                       [&](const engine::Object& found) { return tap_of(found) == tap; });
    }
    for (const engine::Object* o : rules.dragged_and_dropped) {
        const auto* collider = o ? o->get_component<engine::Collider2D>() : nullptr;
        if (camera == nullptr || collider == nullptr || !collider->in_world() ||
            (o->get_component<engine::TapTrigger>() != nullptr))
            continue;  // no piece of the world, or counted above
        check_in_world(*o, *collider, true,
                       [&](const engine::Object& found) { return is_under(found, *o); });
    }
    return report;
}

}  // namespace testing_support
