#include "engine/render/render.h"

#include <algorithm>
#include <functional>
#include <typeinfo>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {
struct Entry {
    SortKey key;
    std::size_t rank;  // collection order, which is hierarchy order
    SpriteRenderer* renderer;
};
struct MaskEntry {
    const Object* parent;  // the mask clips this object's tree; nullptr: the top level
    Rect clip;
};
}  // namespace

// What a component class is to the drawing, worked out once per class: asking every
// component of every object with a failing dynamic_cast each frame compares type names and
// was most of the frame.
enum DrawRole : unsigned { role_none = 0, role_renderer = 1, role_mask = 2 };

struct Render::DrawScratch {
    std::vector<Object*> objects;
    std::vector<Entry> entries;
    std::vector<MaskEntry> masks;
    // By type, sorted by address. One class may show up twice under two addresses of its
    // type information (from two libraries); that only costs an entry.
    std::vector<std::pair<const std::type_info*, unsigned>> roles;

    unsigned role_of(const Component& c) {
        const std::type_info* type = &typeid(c);
        auto at = std::lower_bound(roles.begin(), roles.end(), type,
                                   [](const auto& entry, const std::type_info* t) {
                                       return std::less<const std::type_info*>()(entry.first, t);
                                   });
        if (at != roles.end() && at->first == type) return at->second;
        unsigned role = role_none;
        if (dynamic_cast<const SpriteRenderer*>(&c)) role |= role_renderer;
        if (dynamic_cast<const SpriteMask*>(&c)) role |= role_mask;
        roles.insert(at, {type, role});
        return role;
    }
};

Render::Render(World& world) : Service(world) {
    layers_.set_names(world.options().fallback_sorting_layers);
    world.input().set_screen_to_world([this](Vec2 p) { return screen_to_world(p); });
}

Render::~Render() {
    world().input().set_screen_to_world({});
}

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
    cameras_.erase(
        std::remove_if(cameras_.begin(), cameras_.end(), [](const Ref<Camera>& r) { return !r; }),
        cameras_.end());
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    for (const auto& r : cameras_) {
        Camera* c = r.get();
        if (!c->is_active_and_enabled() || c->object().is_being_destroyed()) continue;
        if (!first || hierarchy_before(c->object(), first->object())) first = c;
        if (c->object().tag() == "MainCamera" &&
            (!tagged || hierarchy_before(c->object(), tagged->object())))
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
    DrawScratch& scratch = *scratch_;
    auto& objects = scratch.objects;
    auto& entries = scratch.entries;
    auto& masks = scratch.masks;
    objects.clear();
    entries.clear();
    masks.clear();
    world().collect_objects(objects, false);
    for (Object* o : objects) {
        if (o->is_being_destroyed()) continue;
        // The objects are active, so active-and-enabled is "enabled and not being destroyed".
        unsigned roles_here = role_none;
        for (const auto& owned : o->components()) {
            Component* c = owned.get();
            unsigned role = scratch.role_of(*c);
            roles_here |= role;
            if (!(role & role_renderer) || !c->is_active_and_enabled()) continue;
            auto* r = static_cast<SpriteRenderer*>(c);
            if (r->sprite) entries.push_back({r->sort_key(), entries.size(), r});
        }
        if (!(roles_here & role_mask)) continue;
        for (const auto& owned : o->components()) {
            Component* c = owned.get();
            if (!(scratch.role_of(*c) & role_mask) || !c->is_active_and_enabled()) continue;
            auto clip = static_cast<SpriteMask*>(c)->clip_rect();
            if (!clip) continue;
            bool taken = std::any_of(masks.begin(), masks.end(),
                                     [&](const MaskEntry& e) { return e.parent == o->parent(); });
            if (!taken) masks.push_back({o->parent(), *clip});
        }
    }
    // Ties go in hierarchy order. A stable sort would do the same, but it takes a buffer from
    // the heap every frame.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        int c = compare_sort_keys(a.key, b.key);
        return c != 0 ? c < 0 : a.rank < b.rank;
    });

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
                auto it = std::find_if(masks.begin(), masks.end(),
                                       [&](const MaskEntry& m) { return m.parent == p; });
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
