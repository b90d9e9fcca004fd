#include "engine/render/render.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
struct Entry {
    SortKey key;
    SpriteRenderer* renderer;
};
struct MaskEntry {
    const Object* parent;  // the mask clips this object's tree; nullptr: the top level
    Rect clip;
};
}  // namespace

struct Render::DrawScratch {
    std::vector<Object*> objects;
    std::vector<Entry> entries;
    std::vector<MaskEntry> masks;
    std::vector<SpriteRenderer*> renderers;
    std::vector<SpriteMask*> object_masks;
};

Render::Render(World& world) : Service(world) {
    world.input().set_screen_to_world([this](Vec2 p) { return screen_to_world(p); });
}

Render::~Render() { world().input().set_screen_to_world({}); }

const SortingLayers& Render::sorting_layers() {
    if (!layers_loaded_) {
        layers_loaded_ = true;
        layers_.load(world().assets(), world().log());
        ++layers_version_;
    }
    return layers_;
}

void Render::set_sorting_layers(std::vector<std::string> names) {
    layers_loaded_ = true;
    layers_.set_names(std::move(names));
    ++layers_version_;
}

void Render::camera_added(Camera& camera) {
    cameras_.push_back(&camera);
    main_dirty_ = true;
}

void Render::camera_removed(Camera& camera) {
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(),
                                  [&](const Ref<Camera>& r) { return !r || r.get() == &camera; }),
                   cameras_.end());
    main_dirty_ = true;
}

Camera* Render::main_camera() {
    // A camera destroyed on its own or switched off without a callback leaves the cache stale;
    // both are cheap to see.
    if (!main_dirty_) {
        Camera* cached = main_.get();
        if (cached ? cached->is_active_and_enabled() : !main_found_) return cached;
    }
    main_dirty_ = false;
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), [](const Ref<Camera>& r) { return !r; }),
                   cameras_.end());
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (const auto& r : cameras_) {
        Camera* c = r.get();
        if (!c->is_active_and_enabled() || c->object().is_being_destroyed()) continue;
        if (!first || hierarchy_before(c->object(), first->object())) first = c;
        if (c->object().tag() == "MainCamera" && (!tagged || hierarchy_before(c->object(), tagged->object())))
            tagged = c;
    }
    main_ = tagged ? tagged : first;
    main_found_ = main_.get() != nullptr;
    return main_.get();
}

Vec2 Render::screen_to_world(Vec2 pixels) {
    Camera* c = main_camera();
    return c ? c->screen_to_world(pixels) : pixels;
}

Vec2 Render::world_to_screen(Vec2 world_point) {
    Camera* c = main_camera();
    return c ? c->world_to_screen(world_point) : world_point;
}

bool Render::drawn_before(const SpriteRenderer& a, const SpriteRenderer& b) {
    int c = compare_sort_keys(a.sort_key(), b.sort_key());
    if (c != 0) return c < 0;
    return hierarchy_before(a.object(), b.object());
}


void Render::draw() {
    DrawList& list = world().draw_list();
    Camera* camera = main_camera();
    if (!camera) return;  // nothing of the world is drawn without a camera
    list.camera = camera->view();

    if (!scratch_) scratch_ = std::make_unique<DrawScratch>();
    auto& [objects, entries, masks, renderers, object_masks] = *scratch_;
    objects.clear();
    entries.clear();
    masks.clear();
    world().collect_objects(objects, false);
    for (Object* o : objects) {
        if (o->is_being_destroyed()) continue;
        renderers.clear();
        object_masks.clear();
        o->get_components(renderers);
        o->get_components(object_masks);
        for (SpriteRenderer* r : renderers)
            if (r->enabled() && r->sprite) entries.push_back({r->sort_key(), r});
        for (SpriteMask* m : object_masks) {
            if (!m->enabled()) continue;
            auto clip = m->clip_rect();
            if (!clip) continue;
            bool taken = std::any_of(masks.begin(), masks.end(),
                                     [&](const MaskEntry& e) { return e.parent == o->parent(); });
            if (!taken) masks.push_back({o->parent(), *clip});
        }
    }
    // Collected in hierarchy order, so a stable sort leaves ties in hierarchy order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return compare_sort_keys(a.key, b.key) < 0; });

    list.world.reserve(list.world.size() + entries.size());
    for (const Entry& e : entries) {
        const SpriteRenderer& r = *e.renderer;
        DrawItem item;
        item.kind = DrawItem::Kind::sprite;
        item.sprite = r.sprite;
        r.world_corners(item.corners);
        item.color = r.tint();
        item.flip_x = r.flip_x;
        item.flip_y = r.flip_y;
        item.object_id = r.object().slot_id().index;
        if (r.mask_interaction == MaskInteraction::inside && !masks.empty()) {
            // The nearest mask going up the parents wins.
            for (const Object* p = r.object().parent();; p = p->parent()) {
                auto it = std::find_if(masks.begin(), masks.end(), [&](const MaskEntry& m) { return m.parent == p; });
                if (it != masks.end()) {
                    item.clip = it->clip;
                    break;
                }
                if (!p) break;
            }
        }
        list.world.push_back(item);
    }
}

}  // namespace engine
