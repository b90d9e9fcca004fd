// The checkout: every good tapped where no other lies over it, then the card, the keys as
// the pad lights them and the green button.
#include "app/autoplay/moves.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/checkout/CorrectPinEnter.h"
#include "game/checkout/PinCodeSettingUp.h"

namespace {
// A point of the good where a finger lands on it and not on a neighbour drawn over it: the
// raycaster gives a tap to the one on top, should goods ever overlap.
std::optional<engine::Vec2> uncovered_point(MoveContext& c, const engine::Object& good) {
    const auto* collider = good.get_component<engine::Collider2D>();
    engine::Camera* camera = engine::Camera::main(c.world());
    if (!collider || !collider->in_world() || !camera) return std::nullopt;
    const engine::Rect b = collider->bounds();
    auto& physics = c.world().service<engine::Physics>();
    for (float fy : {0.5f, 0.75f, 0.25f, 0.9f, 0.1f})
        for (float fx : {0.5f, 0.25f, 0.75f, 0.1f, 0.9f}) {
            const engine::Vec2 at{b.x + b.width * fx, b.y + b.height * fy};
            if (physics.overlap_point(at) == collider) return camera->world_to_screen(at);
        }
    return std::nullopt;
}

// The next good still to scan, tapped where it shows; a scanned one has its scan animator
// running. A tap the counter held off (a good still travelling) is simply made again.
std::optional<Move> next_good(MoveContext& c) {
    engine::Object* goods = c.active("goods");
    if (!goods) return std::nullopt;
    const engine::Object* first_left = nullptr;
    for (const auto& slot : goods->children()) {
        const auto* good = slot->get_component<engine::SpriteRenderer>();
        const auto* scan = slot->get_component<engine::Animator>();
        if (!good || !good->sprite || !scan || scan->enabled()) continue;
        if (!first_left) first_left = slot.get();
        std::optional<Move> tap = c.tap(*slot, 1.4f);
        std::optional<engine::Vec2> at = uncovered_point(c, *slot);
        if (tap && at) {
            tap->from = tap->to = *at;
            return tap;
        }
    }
    // Every good left lies under another one: the one on top is what the finger gets.
    return first_left ? c.tap(*first_left, 1.4f) : std::nullopt;
}

engine::Object* lit_key(MoveContext& c) {
    engine::Object* machine = c.active("card_machine");
    const auto* pad = machine ? machine->get_component<PinCodeSettingUp>() : nullptr;
    if (!pad) return nullptr;
    for (const auto& key : pad->pinNumber) {
        const auto* pin = key ? key->get_component<CorrectPinEnter>() : nullptr;
        if (pin && pin->_correctPin && key->active_in_hierarchy()) return key.get();
    }
    return nullptr;
}
}  // namespace

std::optional<Move> checkout_moves(MoveContext& c) {
    if (c.active("ok_button")) return c.tap("ok_button", 1.0f);
    if (engine::Object* key = lit_key(c)) return c.tap(*key, 0.3f);

    if (std::optional<Move> good = next_good(c)) return good;
    // Every good scanned: the card starts the payment; once in the machine it waits for keys.
    if (c.active("card") && !c.active("ok_button")) return c.tap("card", 2.0f);
    return std::nullopt;
}
